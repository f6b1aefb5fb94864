#pragma once
// Base of the platform's exceptions; thrown and caught by value.

#include <exception>

class CException : public std::exception {
 public:
  const char* what() const noexcept override { return "CException"; }
};
