// Answering the parental gate as a grown-up would: the product typed key by key on its pad.
#pragma once

#include <string>

#include "engine/testing/Harness.h"
#include "services/ParentalGate.h"

namespace test {

inline void typeOnGate(engine::testing::Harness& h, int number) {
  for (char digit : std::to_string(number)) h.tapObject(std::string("ParentalGate/Gate/Card/Pad/K") + digit);
}

inline void answerGate(engine::testing::Harness& h) { typeOnGate(h, ParentalGate::current()->product()); }

inline void answerGateWrongly(engine::testing::Harness& h) {
  int product = ParentalGate::current()->product();
  typeOnGate(h, product == 99 ? 98 : product + 1);
}

}  // namespace test
