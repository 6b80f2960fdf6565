// SPDX-License-Identifier: MIT
#include "app/translate.h"

#include <QCoreApplication>
#include <functional>

#include "store/errors.h"

namespace morvisto::app {
namespace {

// As Message::Text() fills the English.
std::string Fill(const std::string& pattern, size_t count,
                 const std::function<std::string(size_t)>& part) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // Zero means no placeholder: "%0", "%%" and a "%" at the very end are copied as they stand.
    // One digit is read, so "%12" is part 1 followed by "2".
    const size_t n = pattern[i] == '%' && next >= '1' && next <= '9' ? size_t(next - '0') : 0;
    // A number above `count` stays in the text, which also keeps `part` from being asked for an
    // index out of range.
    if (n > 0 && n <= count) {
      out += part(n - 1);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string Bytes(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace

QString Tr(const char* text) { return QCoreApplication::translate("morvisto::cli", text); }

std::string Say(const char* text, std::initializer_list<std::string> parts) {
  // An initializer_list has no operator[], hence begin()[i].
  return Fill(Bytes(Tr(text)), parts.size(), [&parts](size_t i) { return parts.begin()[i]; });
}

std::string TranslatedBytes(const Message& message) {
  // Text without a pattern has nothing to look up, and ends the recursion below.
  if (message.pattern() == nullptr) return message.plain();
  const auto& parts = message.parts();
  // The pattern is translated before it is filled, since the catalogue is keyed by the text with
  // its placeholders. Parts are messages too, each translated by its own pattern.
  return Fill(Bytes(QCoreApplication::translate("morvisto::store", message.pattern())),
              parts.size(), [&parts](size_t i) { return TranslatedBytes(parts[i]); });
}

QString Translated(const Message& message) {
  return QString::fromLocal8Bit(TranslatedBytes(message));
}

std::string ErrorBytes(const std::exception& error) {
  if (const auto* ours = dynamic_cast<const StoreError*>(&error)) {
    return TranslatedBytes(ours->message());
  }
  return error.what();
}

QString ErrorText(const std::exception& error) { return QString::fromLocal8Bit(ErrorBytes(error)); }

}  // namespace morvisto::app
