#pragma once
// Thrown by CDataExchange::Fail; UpdateData catches it and returns FALSE.

#include "platform/CException.h"

class CUserException : public CException {
 public:
  const char* what() const noexcept override { return "CUserException"; }
};
