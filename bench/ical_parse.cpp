// SPDX-License-Identifier: MIT
// libical's own parse of an iCalendar file, the floor of an import: reads the file, parses it
// into libical's tree and counts its VEVENTs (printed).
#include <libical/ical.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char* argv[]) {
  if (argc < 2) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  icalcomponent* root = icalparser_parse_string(text.c_str());
  if (root == nullptr) return 1;
  int events = 0;
  for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
       c != nullptr; c = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
    ++events;
  }
  icalcomponent_free(root);
  std::printf("%d\n", events);
  return 0;
}
