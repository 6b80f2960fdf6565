// SPDX-License-Identifier: MIT
// The names the data file is read and written by: its sections and keys. Every part of the
// store that reads or writes them takes them from here.
//
//   [General]  Sunday=1                          weeks start on Sunday (any number but 0)
//              SyncMinutes=15                    the window's sync interval
//   [Records]  Quantity=N, DateFormat=dd/MM/yyyy  how many records; how their dates are written
//   [Events0] .. [Events<N-1>]  Date=, Message=, Type=   one record each
#pragma once

#include <string_view>

namespace morvisto::records {

inline constexpr std::string_view kGeneral = "General";
inline constexpr std::string_view kSunday = "Sunday";
// How often the window syncs with the calendar server, in minutes (0: only when asked).
inline constexpr std::string_view kSyncMinutes = "SyncMinutes";
inline constexpr std::string_view kRecords = "Records";
inline constexpr std::string_view kQuantity = "Quantity";
inline constexpr std::string_view kDateFormat = "DateFormat";
// A record's section is this prefix and its number in decimal (records::SectionName).
inline constexpr std::string_view kEventsPrefix = "Events";
inline constexpr std::string_view kDate = "Date";
inline constexpr std::string_view kMessage = "Message";
inline constexpr std::string_view kType = "Type";

}  // namespace morvisto::records
