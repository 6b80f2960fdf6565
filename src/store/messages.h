// SPDX-License-Identifier: MIT
// Every text the store has for the user, as the English patterns of Message (%1, %2 ... are
// its parts). The catalogues translate them in the context "morvisto::store".
#pragma once

#include "store/message.h"

namespace morvisto::messages {

// Conversions; %1 is the text that was read.
inline constexpr Pattern kInvalidDate{
    STORE_TRANSLATE_NOOP("morvisto::store", "Invalid argument to date encode")};
inline constexpr Pattern kNotADate{
    STORE_TRANSLATE_NOOP("morvisto::store", "'%1' is not a valid date")};
inline constexpr Pattern kNotAnInteger{
    STORE_TRANSLATE_NOOP("morvisto::store", "'%1' is not a valid integer value")};

// Writes refused; %1 is the data file, %2 of kUnableToWriteBecause one of the reasons below,
// %1 of kBadQuantity the value read.
inline constexpr Pattern kUnableToWrite{
    STORE_TRANSLATE_NOOP("morvisto::store", "Unable to write to %1")};
inline constexpr Pattern kUnableToWriteBecause{
    STORE_TRANSLATE_NOOP("morvisto::store", "Unable to write to %1: %2")};
inline constexpr Pattern kInUse{
    STORE_TRANSLATE_NOOP("morvisto::store", "The data file is in use by another program: %1")};
inline constexpr Pattern kBadQuantity{
    STORE_TRANSLATE_NOOP("morvisto::store",
                         "Unable to add an event: the record count (Quantity=%1) in %2 does not "
                         "match the records in it; correct it by hand")};
inline constexpr Pattern kGroupLost{STORE_TRANSLATE_NOOP(
    "morvisto::store",
    "The data file %1 now belongs to your group: its former group could not be kept")};

// Why a write is refused or a data file cannot be read. %1 is the size limit (kWouldGrow,
// kTooLarge), where another program's version is kept (kSavedMeanwhile, kSavedTwice), the
// system's message (kNotSynced), the lock file (kLockNotOpened, kLockNotLocked).
inline constexpr Pattern kKeptChanging{
    STORE_TRANSLATE_NOOP("morvisto::store", "it kept changing while it was saved")};
inline constexpr Pattern kWouldGrow{
    STORE_TRANSLATE_NOOP("morvisto::store", "it would grow past %1 MiB")};
inline constexpr Pattern kTooLarge{STORE_TRANSLATE_NOOP(
    "morvisto::store", "it is larger than %1 MiB, the most this program reads")};
inline constexpr Pattern kNotRegular{
    STORE_TRANSLATE_NOOP("morvisto::store", "it is not a regular file")};
inline constexpr Pattern kCannotRead{STORE_TRANSLATE_NOOP("morvisto::store", "it cannot be read")};
inline constexpr Pattern kHardLinks{STORE_TRANSLATE_NOOP(
    "morvisto::store", "it has other hard links, which a save would separate from it")};
inline constexpr Pattern kSavedMeanwhile{STORE_TRANSLATE_NOOP(
    "morvisto::store", "another program saved it at the same moment; its version is kept as %1")};
inline constexpr Pattern kSavedTwice{
    STORE_TRANSLATE_NOOP("morvisto::store",
                         "another program saved it twice at the same moment; its earlier version "
                         "is kept as %1")};
inline constexpr Pattern kNotSynced{STORE_TRANSLATE_NOOP(
    "morvisto::store",
    "the folder could not be synced to disk (%1): the change may be lost at a crash")};
inline constexpr Pattern kLockNotOpened{
    STORE_TRANSLATE_NOOP("morvisto::store", "its lock file %1 cannot be opened")};
inline constexpr Pattern kLockIsALink{STORE_TRANSLATE_NOOP(
    "morvisto::store", "its lock file %1 is a symbolic link, which is not followed; remove it")};
inline constexpr Pattern kLockNotLocked{
    STORE_TRANSLATE_NOOP("morvisto::store", "its lock file %1 cannot be locked")};

}  // namespace morvisto::messages
