// The promo tiles against a real HTTP server on this machine, through the engine's libcurl
// client: what a real server can do wrong never breaks the cache or the game.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/platform/Http.h"
#include "tests/crosspromo/PromoFixture.h"

namespace promo_test {
namespace {

// Must match the tiles' own cache file name, or the checks would look at a file that is never
// written.
constexpr const char* kServedTilesFile = "Norvane_NativeAds.json";

// Puts the curl client in place of the fake one and runs a server on a thread of its own. Route
// handlers run on the server's threads, so whatever they share with the test must be set before
// the tile can ask for it, or be guarded.
class Loopback : public PromoTest {
 protected:
  // PromoTest has already built the harness when this body runs, so the curl client is in place
  // before a tile sends its first request.
  explicit Loopback(bool workers = false) : PromoTest(workers) {
    engine::installHttp(engine::makeCurlHttp());
    // One request per connection, so that the server does not hold a connection open waiting for
    // another.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port. Binding happens on this thread, before the server thread
    // starts, so port_ is known by the time url() needs it.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server stops, hence the thread. The loop after it keeps
    // the test from going on before the server is running.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Replaces the address PromoTest set; it can only be built once the port is known.
    engine::settings().set("promoTilesAddress", url("/tiles.json"));
    showAds(true);
  }
  ~Loopback() override {
    // Makes listen_after_bind return, without which join() would wait for good. The join is needed
    // too, since destroying a thread that is still joinable ends the process.
    server_.stop();
    thread_.join();
    engine::installHttp(nullptr);
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void addTile() {
    // The tile is both picture and button. The step that follows lets the handler start, so cache,
    // routes and settings must be ready before addTile is called.
    h.addObjects(R"({"objects": [{"name": "Canvas", "Canvas": {}, "children": [
      {"name": "Tiles", "NativeAdsHandler": {"PromoImage": "Canvas/Tiles/Tile", "PlayBtn": "Canvas/Tiles/Tile", "logOn": true},
       "children": [{"name": "Tile", "size": [384, 216], "Image": {}, "Button": {}}]}]}]})");
    h.step();
  }
  // Runs frames until `done` holds or a few real seconds passed.
  bool until(const std::function<bool()>& done) {
    // The limit is real time, not game time, because the server answers in real time however many
    // frames are stepped.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      h.step();
      // Leaves the server's threads time to run instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so that a condition met by the very last frame still counts; `done` must
    // therefore bear being called again.
    return done();
  }
  void serveDescriptor(int version, int count) {
    std::vector<App> list;
    for (int i = 0; i < count; ++i)
      list.push_back(
          {"App " + std::to_string(i), url("/p" + std::to_string(i) + ".png"), "org.example.app" + std::to_string(i)});
    // Kept in a member because the route runs after this function has returned. The tests also
    // compare it with the cached file, which must hold the same text.
    descriptorText = descriptor(version, list);
    server_.Get("/tiles.json", [this](const httplib::Request&, httplib::Response& r) {
      r.set_content(descriptorText, "application/json");
    });
  }
  void cacheVersionOne() {
    // One app at version 1, so a served version 2 counts as newer. The picture's red of 10 sets it
    // apart from the downloaded ones.
    cache(kServedTilesFile, descriptor(1, {{"Old", url("/old.png"), "org.example.old"}}));
    cache("NativeAds_0.png", pngBytes(10));
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::string descriptorText;
};

TEST_F(Loopback, ANewVersionReplacesTheCacheAndItsPictures) {
  cacheVersionOne();
  serveDescriptor(2, 2);
  // Counted on the server's threads and read on the test's, hence atomic.
  std::atomic<int> pictures{0};
  // One pattern serves both p0.png and p1.png; the red of 220 tells them from the cached picture.
  server_.Get(R"(/p(\d)\.png)", [&](const httplib::Request&, httplib::Response& r) {
    ++pictures;
    r.set_content(pngBytes(220), "image/png");
  });
  addTile();
  // Waits for the second picture, which was not cached before; NativeAds_0.png exists from the
  // start and would end the wait at once.
  ASSERT_TRUE(until([&] { return cached("NativeAds_1.png"); }));
  EXPECT_EQ(cachedText(kServedTilesFile), descriptorText);
  EXPECT_EQ(cachedText("NativeAds_0.png"), pngBytes(220)) << "downloaded again, not the old picture";
  EXPECT_EQ(pictures.load(), 2);
}

TEST_F(Loopback, BadAnswersAreLoggedAndTheCacheStaysWhole) {
  // Each case pairs an answer with the error it must lead to: a failed transfer or status gives a
  // WWW error, while a complete body that is no descriptor gives a parsing error.
  struct Case {
    const char* name;
    std::function<void(const httplib::Request&, httplib::Response&)> answer;
    const char* logged;
  } cases[] = {
      {"404", [](auto&, auto& r) { r.status = 404; }, "NativeAds: WWW error: "},
      {"500", [](auto&, auto& r) { r.status = 500; }, "NativeAds: WWW error: "},
      {"not JSON", [](auto&, auto& r) { r.set_content("<html>hello</html>", "text/html"); },
       "NativeAds: Error parsing downloaded descriptor file"},
      {"truncated",
       [](auto&, auto& r) {
         // Announces 1000 bytes but sends 25, so curl reports a transfer cut short and the partial
         // text is never parsed as a descriptor.
         r.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
           sink.write("{\"Version\": 9, \"AppsList-", 25);
           return false;  // the connection drops before the promised length
         });
       },
       "NativeAds: WWW error: "},
      {"reset before a byte",
       [](auto&, auto& r) {
         // The same promise of 1000 bytes, with none of the body sent.
         r.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
       },
       "NativeAds: WWW error: "},
      {"garbage bytes",
       [](auto&, auto& r) { r.set_content(std::string("\x00\xff\x13{[\"\x80", 8), "application/json"); },
       "NativeAds: Error parsing downloaded descriptor file"},
      {"a body larger than any answer may be",
       [](auto&, auto& r) {
         // A chunked answer announces no length, so the client has to notice the size while it
         // reads. The server gives up past 80 MiB, which ends the case even if the client keeps
         // reading.
         r.set_chunked_content_provider("application/json", [](size_t offset, httplib::DataSink& sink) {
           // Static because the provider is called once for each block; the 1 MiB string is built
           // only the first time.
           static const std::string block(1 << 20, ' ');
           if (offset > (80u << 20)) return false;
           sink.write(block.data(), block.size());
           return true;
         });
       },
       "NativeAds: WWW error: "},
  };
  // One route whose answer changes per case (a server keeps the first handler of a path).
  std::mutex lock;
  std::function<void(const httplib::Request&, httplib::Response&)> answer;
  server_.Get("/tiles.json", [&](const httplib::Request& q, httplib::Response& r) {
    // Held while the answer is chosen, as the test thread swaps `answer` between cases. The
    // content providers run after this handler has returned, outside the lock, and so capture
    // nothing.
    std::lock_guard guard(lock);
    answer(q, r);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::lock_guard guard(lock);
      answer = c.answer;
    }
    // Five cases wait for the same WWW error, so a line left from the case before would end the
    // wait too early.
    h.clearLog();
    // A new run, because the update check is made once per run. The cache is then filled again, so
    // that each case starts from version 1.
    h.restart();
    cacheVersionOne();
    std::string before = cachedText(kServedTilesFile);
    addTile();
    ASSERT_TRUE(until([&] { return loggedError(c.logged); }));
    EXPECT_EQ(cachedText(kServedTilesFile), before);
    EXPECT_EQ(cachedText("NativeAds_0.png"), pngBytes(10));
  }
}

TEST_F(Loopback, ASlowAnswerArrivesWhileTheGameGoesOn) {
  serveDescriptor(1, 1);
  server_.Get("/tiles.json", [this](const httplib::Request&, httplib::Response& r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    r.set_content(descriptorText, "application/json");
  });
  server_.Get("/p0.png", [](const httplib::Request&, httplib::Response& r) { r.set_content(pngBytes(), "image/png"); });
  addTile();
  int frames = 0;
  ASSERT_TRUE(until([&] {
    ++frames;
    return cached("NativeAds_0.png");
  }));
  // However slow the machine, the game must not wait: more than one frame passes in 0.4 s.
  EXPECT_GT(frames, 1) << "frames went on while the answer was on its way";
  EXPECT_EQ(cachedText(kServedTilesFile), descriptorText);
}

TEST_F(Loopback, APictureThatIsNoPictureIsNeverCached) {
  serveDescriptor(1, 1);
  server_.Get("/p0.png", [](const httplib::Request&, httplib::Response& r) {
    // The content type claims a PNG, so the picture can only be turned down by looking at its
    // bytes.
    r.set_content("definitely not a png", "image/png");
  });
  addTile();
  // The spelling is that of the logged message; changing it here alone would make the wait run
  // out.
  ASSERT_TRUE(until([&] { return loggedError("NativeAds: Failded to load image"); }));
  EXPECT_TRUE(loggedError("NativeAds: WWW error: "));
  EXPECT_FALSE(cached("NativeAds_0.png"));
  // The descriptor is kept even though its only picture failed.
  EXPECT_TRUE(cached(kServedTilesFile));
}

// Network work never holds up a frame: descriptors are read and pictures checked on worker
// threads, whatever a server answers. Each frame is timed as the frame loop runs it.
class LoopbackWorkers : public Loopback {
 protected:
  // Passes `true` on to PromoTest, where it becomes the harness option backgroundLoads.
  LoopbackWorkers() : Loopback(true) {}
  NativeAdsHandler& tile() { return h.component<NativeAdsHandler>("Canvas/Tiles"); }
};

TEST_F(LoopbackWorkers, NoAnswerHoldsUpAFrame) {
  // A frame that parses or decodes these answers itself takes several hundred milliseconds
  // (289 ms in an optimised build); the 50 ms a player would notice is the bench's to hold,
  // and this bound leaves room for a loaded machine and the sanitizer build.
  constexpr auto kLongestFrame = std::chrono::milliseconds(150);
  // Decoded, the picture takes 4096 x 4096 x 4 = 67,108,864 bytes, yet a single colour compresses
  // to a small PNG: quick to send but slow to decode.
  engine::PixelImage huge{.width = 4096, .height = 4096, .channels = 4};
  huge.pixels.assign(size_t(huge.width) * huge.height * 4, 180);
  const std::vector<uint8_t> hugePng = engine::encodePng(huge);
  // Hides the fixture's apps(), because the pictures have to come from this server. Taking i % 8
  // keeps the addresses between p0.png and p7.png, which the one-digit route below can match.
  auto apps = [this](int count, size_t titleBytes) {
    std::vector<App> list;
    for (int i = 0; i < count; ++i)
      list.push_back({std::string(titleBytes, 'a'), url("/p" + std::to_string(i % 8) + ".png"),
                      "org.example.app" + std::to_string(i)});
    return list;
  };
  // The titles of the first case alone take 3000 x 100 = 300,000 bytes, above 256 KiB (262,144).
  // The second case comes to roughly 95 bytes an app, some 190,000 in all, and is accepted; its
  // null `logged` says so.
  const struct Case {
    const char* name;
    std::string descriptor;
    std::string picture;
    const char* logged;  // an error the answer leads to
  } cases[] = {
      {"a descriptor of more than 256 KiB", descriptor(2, apps(3000, 100)), pngBytes(),
       "Error parsing downloaded descriptor file"},
      {"a descriptor of two thousand apps", descriptor(2, apps(2000, 10)), pngBytes(), nullptr},
      {"pictures of 4096 x 4096 pixels", descriptor(2, apps(8, 8)), std::string(hugePng.begin(), hugePng.end()),
       "a picture of 4096x4096 pixels, larger than shown"},
      {"pictures that are none", descriptor(2, apps(8, 8)), std::string(100000, 'x'), "not a picture or video"},
  };
  std::mutex lock;
  // Null until the first case sets it, which must happen before addTile, since the routes use it
  // without a check.
  const Case* serving = nullptr;
  server_.Get("/tiles.json", [&](const httplib::Request&, httplib::Response& r) {
    std::lock_guard guard(lock);
    r.set_content(serving->descriptor, "application/json");
  });
  server_.Get(R"(/p(\d)\.png)", [&](const httplib::Request&, httplib::Response& r) {
    std::lock_guard guard(lock);
    r.set_content(serving->picture, "image/png");
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::lock_guard guard(lock);
      serving = &c;
    }
    h.restart();
    h.clearLog();
    // With version 1 in the cache, each served version 2 takes the update path.
    cacheVersionOne();
    addTile();
    auto longest = std::chrono::steady_clock::duration::zero();
    // A refused answer is settled once its error is logged. An accepted one is settled when
    // version 2 is current and picture 5, the last of the six that are kept, is cached.
    auto settled = [&] {
      if (c.logged) return loggedError(c.logged);
      return tile().currentDescriptor() && tile().currentDescriptor()->version == 2 && cached("NativeAds_5.png");
    };
    // Not until(), because each step has to be timed by itself.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!settled() && std::chrono::steady_clock::now() < end) {
      auto before = std::chrono::steady_clock::now();
      h.step();
      longest = std::max(longest, std::chrono::steady_clock::now() - before);
      // Outside the measured span, so the pause does not count towards the frame.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(settled());
    EXPECT_LT(longest, kLongestFrame) << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()
                                      << " ms";
    if (!c.logged) {
      // Of the two thousand apps listed, only the first six are kept.
      EXPECT_EQ(tile().currentDescriptor()->items.size(), 6u);
    }
  }
}

}  // namespace
}  // namespace promo_test
