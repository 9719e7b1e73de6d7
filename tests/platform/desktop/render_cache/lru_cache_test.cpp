#include "platform/desktop/render_cache/lru_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(LruCache, KeepsWhatIsInUseAndDropsTheLeastRecentlyUsed) {
    LruCache<int> cache(3, 1 << 20);
    int made = 0;
    const auto get = [&](const std::string& key) {
        return cache.FindOrMake(
            key, [&] { return ++made; }, [](int) { return size_t{0}; });
    };
    EXPECT_EQ(get("a"), 1);
    EXPECT_EQ(get("b"), 2);
    EXPECT_EQ(get("c"), 3);
    EXPECT_EQ(get("a"), 1) << "kept";
    EXPECT_EQ(get("d"), 4) << "b, the least recently used, goes";
    EXPECT_EQ(get("a"), 1);
    EXPECT_EQ(get("c"), 3);
    EXPECT_EQ(get("b"), 5) << "made again";
    // A working set that fits is never made twice, however long it runs.
    made = 0;
    for (int round = 0; round < 100; ++round) {
        for (const char* key : {"x", "y", "z"}) get(key);
    }
    EXPECT_EQ(made, 3);
}

TEST(LruCache, StaysWithinItsBytesEvenForAnOversizedValue) {
    // The values' bytes still held anywhere: a value the cache lets go of is
    // freed, as none is held outside it for long.
    size_t liveBytes = 0;
    using Value = std::shared_ptr<const std::string>;
    LruCache<Value> cache(100, 1000);
    int made = 0;
    const auto get = [&](const std::string& key, size_t size = 100) -> const std::string& {
        return *cache.FindOrMake(
            key,
            [&] {
                ++made;
                liveBytes += size;
                return Value(new std::string(size, 'v'), [&liveBytes](const std::string* value) {
                    liveBytes -= value->size();
                    delete value;
                });
            },
            [](const Value& value) { return value->size(); });
    };
    for (int i = 0; i < 50; ++i) {
        get(std::to_string(i));
        EXPECT_LE(liveBytes, 1000u);
    }
    made = 0;
    get("49");
    get("40");
    EXPECT_EQ(made, 1) << "the newest few are kept, older ones are gone";
    EXPECT_EQ(get("huge", 5000).size(), 5000u) << "made and handed out";
    made = 0;
    get("49");
    EXPECT_EQ(made, 1) << "everything else went to make room";
    get("small", 10);
    EXPECT_LE(liveBytes, 1000u) << "gone at the next call";
}

}  // namespace
