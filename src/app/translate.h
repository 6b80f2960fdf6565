// SPDX-License-Identifier: MIT
// Texts in the user's language (the catalogue InstallTranslations chose; English without one).
// The commands write bytes: a note or a path given as a part is put in as it is, never
// converted, so that what the data file holds comes out unchanged.
#pragma once

#include <QString>
#include <exception>
#include <initializer_list>
#include <string>

#include "store/message.h"

namespace morvisto::app {

// A text of the commands or of what they share with the window, in the context "morvisto::cli",
// under which the catalogues hold them.
QString Tr(const char* text);

// The same as local 8-bit bytes with %1 .. %9 replaced by `parts`, in one pass (a part's own
// "%1" stays as it is).
std::string Say(const char* text, std::initializer_list<std::string> parts = {});

// A message of the store: each pattern translated in the context "morvisto::store", its parts
// filled in (a part that is a text as it is stays as it is).
std::string TranslatedBytes(const Message& message);
QString Translated(const Message& message);

// What an error says: a store error's message translated, any other error's what() (the
// program's own errors are made in the user's language).
std::string ErrorBytes(const std::exception& error);
QString ErrorText(const std::exception& error);

}  // namespace morvisto::app
