// Preference store figures: committed writes to a real store file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>

#include "bench/Figures.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::bench::figure;
using engine::bench::Stopwatch;

constexpr int kWrites = 10000;

// 10,000 writes over 100 keys of all three kinds, each committed before the next.
void PrefWrite(benchmark::State& state) {
  engine::test::TempFolder folder;
  engine::PreferenceStore store(folder.path());
  Stopwatch clock;
  long long writes = 0;
  for (auto _ : state) {
    clock.start();
    for (int i = 0; i < kWrites; ++i) {
      const std::string key = "key" + std::to_string(i % 100);
      switch (i % 3) {
        case 0: store.setInt(key, i); break;
        case 1: store.setFloat(key, i * 0.5f); break;
        default: store.setString(key, "value " + std::to_string(i)); break;
      }
    }
    clock.stop();
    writes += kWrites;
  }
  benchmark::DoNotOptimize(store.getInt("key0"));
  figure("pref-write", clock.seconds() * 1e6 / static_cast<double>(writes), "us/op");
}
BENCHMARK(PrefWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

// Quitting while another program holds the store file exclusively: the changes go to the
// side journal and the game must not wait on the lock (goal: under 200 ms).
void PrefQuitUnderForeignLock(benchmark::State& state) {
  double worst = 0;
  for (auto _ : state) {
    engine::test::TempFolder folder;
    { engine::PreferenceStore(folder.path()).setString("StartDate", "638000000000000000"); }
    sqlite3* other = nullptr;
    sqlite3_open((folder.path() / "prefs.sqlite").c_str(), &other);
    sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    std::optional<engine::PreferenceStore> store(std::in_place, folder.path());
    for (int i = 0; i < 200; ++i) store->setInt("change" + std::to_string(i), i);
    Stopwatch clock;
    clock.start();
    store.reset();
    clock.stop();
    worst = std::max(worst, clock.seconds() * 1e3);
    sqlite3_close(other);
  }
  figure("pref-quit-under-foreign-lock", worst, "ms");
}
BENCHMARK(PrefQuitUnderForeignLock)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
