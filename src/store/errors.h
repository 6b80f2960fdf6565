// SPDX-License-Identifier: MIT
// Exceptions raised by the core. Their messages are the texts the user sees in the error report:
// what() is the English, message() the same text as a Message, for a window or command to say
// in the user's language.
#pragma once

#include <stdexcept>
#include <string>

#include "store/message.h"

namespace morvisto {

class StoreError : public std::runtime_error {
 public:
  explicit StoreError(Message message)
      : std::runtime_error(message.Text()), m_message(std::move(message)) {}
  const Message& message() const { return m_message; }

 private:
  Message m_message;
};

// A date or number conversion failed ("Invalid argument to date encode",
// "'x' is not a valid date", "'x' is not a valid integer value").
class ConvertError : public StoreError {
 public:
  using StoreError::StoreError;
};

// The data file could not be written ("Unable to write to <path>") or a write would
// damage it. The file on disk is unchanged when this is raised.
class WriteError : public StoreError {
 public:
  using StoreError::StoreError;
};

}  // namespace morvisto
