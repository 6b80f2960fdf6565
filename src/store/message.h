// SPDX-License-Identifier: MIT
// A text the store has for the user, kept so that a window or a command can say it in the user's
// language: an English pattern whose %1 .. %9 stand for its parts, and the parts, each a text
// shown as it is (a path, a number, a system message) or a message of its own (the reason in
// "Unable to write to %1: %2"). Text() is the English, the text the store's errors carry as
// what(); the program's Qt side translates each pattern (app::Translated).
#pragma once

#include <string>
#include <utility>
#include <vector>

// Marks a pattern for Qt's lupdate, which is told to read it as QT_TRANSLATE_NOOP
// (-tr-function-alias): the store itself does not use Qt.
#define STORE_TRANSLATE_NOOP(context, text) text

namespace morvisto {

// An English pattern of the store's; every one is in store/messages.h.
struct Pattern {
  const char* text;
};

class Message {
 public:
  Message() = default;
  // A text shown as it is.
  Message(std::string plain) : m_plain(std::move(plain)) {}  // NOLINT: a part may be a string
  Message(const char* plain) : m_plain(plain) {}             // NOLINT
  // The pattern with its parts, in the order of %1, %2 ...
  template <class... Parts>
  explicit Message(Pattern pattern, Parts&&... parts) : m_pattern(pattern.text) {
    m_parts.reserve(sizeof...(parts));
    (m_parts.emplace_back(std::forward<Parts>(parts)), ...);
  }

  bool empty() const { return m_pattern == nullptr && m_plain.empty(); }
  // The English pattern, nullptr for a text shown as it is.
  const char* pattern() const { return m_pattern; }
  const std::string& plain() const { return m_plain; }
  const std::vector<Message>& parts() const { return m_parts; }

  // The English text: the pattern with each %n replaced by the English of part n.
  std::string Text() const;

 private:
  const char* m_pattern = nullptr;
  std::string m_plain;
  std::vector<Message> m_parts;
};

inline std::string Message::Text() const {
  if (m_pattern == nullptr) return m_plain;
  // %1 .. %9 replaced in one pass, so that a part's own "%1" stays as it is; a number past the
  // parts, and any other %, stays too.
  std::string out;
  for (const char* c = m_pattern; *c != '\0'; ++c) {
    const size_t n = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? size_t(c[1] - '0') : 0;
    if (n > 0 && n <= m_parts.size()) {
      out += m_parts[n - 1].Text();
      ++c;
    } else {
      out += *c;
    }
  }
  return out;
}

}  // namespace morvisto
