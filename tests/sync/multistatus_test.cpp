// SPDX-License-Identifier: MIT
// Multistatus answers read by namespace (any prefix, a default namespace), properties only
// under a 2xx propstat, and answers that are no multistatus refused.
#include "sync/multistatus.h"

#include <gtest/gtest.h>

namespace morvisto::sync {
namespace {

TEST(MultistatusTest, PrefixesAreNamespacesNotText) {
  // The same answer with other prefixes and a default namespace, and a look-alike element of
  // another namespace that must not count.
  const QByteArray xml =
      "<?xml version=\"1.0\"?><multistatus xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\""
      " xmlns:X=\"http://example.com/ns\">"
      "<response><href>/cal/a%40b.ics</href><propstat><prop><getetag>\"e1\"</getetag>"
      "<C:calendar-data>BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n</C:calendar-data>"
      "<X:getetag>\"fake\"</X:getetag></prop><status>HTTP/1.1 200 OK</status></propstat>"
      "</response>"
      "<response><href>/cal/gone.ics</href><status>HTTP/1.1 404 Not Found</status></response>"
      "<response><href>/cal/</href><propstat><prop><resourcetype><collection/><C:calendar/>"
      "</resourcetype><displayname>Home &amp; work</displayname>"
      "<C:supported-calendar-component-set><C:comp "
      "name=\"VEVENT\"/></C:supported-calendar-component-set>"
      "</prop><status>HTTP/1.1 200 OK</status></propstat>"
      "<propstat><prop><getetag/></prop><status>HTTP/1.1 404 Not Found</status></propstat>"
      "</response>"
      "<sync-token>http://example.com/sync/7</sync-token></multistatus>";
  // Three responses, one of each sort: an event with data, a member that is gone, and the calendar
  // collection itself.
  const Multistatus m = ParseMultistatus(xml);
  ASSERT_TRUE(m.ok) << m.error.toStdString();
  // The member that is gone counts as a resource too, with its 404 kept, so a caller can tell a
  // deletion from a member that was not mentioned.
  ASSERT_EQ(m.resources.size(), 3u);
  // The href stays percent-encoded as the server sent it; %40 is not turned into an at sign.
  EXPECT_EQ(m.resources[0].href, "/cal/a%40b.ics");
  // The quotes are part of the ETag and stay. The look-alike element comes after the real one, so
  // a reader that matched local names alone would end with "fake".
  EXPECT_EQ(m.resources[0].etag, "\"e1\"");
  EXPECT_TRUE(m.resources[0].hasData);
  EXPECT_EQ(m.resources[1].status, 404);
  // Both flags come from resourcetype: collection in the DAV: namespace and calendar in the CalDAV
  // one.
  EXPECT_TRUE(m.resources[2].calendar);
  EXPECT_TRUE(m.resources[2].collection);
  EXPECT_FALSE(m.resources[2].hasEtag);  // only under a 404 propstat
  EXPECT_EQ(m.resources[2].displayName, "Home & work");
  EXPECT_EQ(m.resources[2].components, QStringList{"VEVENT"});
  EXPECT_EQ(m.syncToken, "http://example.com/sync/7");
  EXPECT_FALSE(m.truncated);

  // The reverse of the first answer: DAV: has a prefix here, and the unprefixed getetag declares a
  // foreign namespace on itself. The resource is kept but has no ETag.
  const Multistatus other = ParseMultistatus(
      "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/x</d:href><d:propstat><d:prop>"
      "<getetag xmlns=\"http://example.com/ns\">\"no\"</getetag></d:prop>"
      "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>");
  ASSERT_TRUE(other.ok);
  ASSERT_EQ(other.resources.size(), 1u);
  EXPECT_FALSE(other.resources[0].hasEtag);
}

// A 507 on the collection's own href is how a server says that it listed only a part. It sets the
// flag and adds no resource, and the answer still counts as read, so the caller can go on from its
// token.
TEST(MultistatusTest, TruncatedAnswer) {
  const Multistatus m = ParseMultistatus(
      "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/cal/</d:href>"
      "<d:status>HTTP/1.1 507 Insufficient Storage</d:status></d:response>"
      "<d:sync-token>t2</d:sync-token></d:multistatus>");
  ASSERT_TRUE(m.ok);
  EXPECT_TRUE(m.truncated);
  EXPECT_TRUE(m.resources.empty());
}

// Each answer is refused as a whole. The one cut short is the case that matters most: taken as a
// full listing, it would make members not yet read look deleted.
TEST(MultistatusTest, NotAMultistatus) {
  const char* cases[] = {
      "",
      "not xml at all",
      "<html><body>Login</body></html>",
      "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/a</d:href>",  // cut short
      "<multistatus><response><href>/a</href></response></multistatus>",  // no DAV: namespace
      "<d:multistatus xmlns:d=\"DAV:\"><d:response></d:multistatus>",     // badly nested
  };
  for (const char* xml : cases) {
    const Multistatus m = ParseMultistatus(xml);
    EXPECT_FALSE(m.ok) << xml;
    // What was parsed before the error has to be dropped too, since two of the cases open a
    // response before they break.
    EXPECT_TRUE(m.resources.empty()) << xml;
  }
}

// The code is the number after the protocol version, with blanks around the line ignored. Zero
// stands for no status, both when the version is missing and when the second word is no number.
TEST(MultistatusTest, StatusLines) {
  EXPECT_EQ(StatusOfLine("HTTP/1.1 404 Not Found"), 404);
  EXPECT_EQ(StatusOfLine("  HTTP/1.1 200 OK "), 200);
  EXPECT_EQ(StatusOfLine("404"), 0);
  EXPECT_EQ(StatusOfLine("HTTP/1.1 abc"), 0);
}

}  // namespace
}  // namespace morvisto::sync
