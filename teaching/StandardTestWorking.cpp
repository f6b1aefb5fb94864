#include "teaching/StandardTestWorking.h"

#include "engine/KeyGeneration.h"
#include "teaching/Values.h"

namespace {

class Recorder : public StandardTestObserver {
 public:
  explicit Recorder(StandardTestWorking& working) : m_working(working) {}
  void OnSeed(std::time_t seed) override { m_working.seed = std::to_string(static_cast<long long>(seed)); }
  void OnValue(StandardTestValue which, const mp_int* value) override {
    m_working.draws.push_back({which, Decimal(value)});
  }

 private:
  StandardTestWorking& m_working;
};

}  // namespace

StandardTestWorking WorkStandardTest(std::optional<unsigned> seed) {
  StandardTestWorking working;
  Recorder recorder(working);
  RunSeededStandardTest(seed, &working.keys, &recorder);
  return working;
}
