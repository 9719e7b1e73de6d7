#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

// Values made from a text key and kept while they are in use: when the cache
// holds more than its number of entries or its bytes, the least recently used
// go first. A working set that fits is never made twice, and nothing grows
// without limit.
template <typename Value>
class LruCache {
  public:
    LruCache(size_t maxEntries, size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value kept under `key`, made by `make()` when there is none;
    // `bytes(value)` is what the value holds besides its key. A value larger
    // than the whole cache is made, returned and kept only until the next call.
    template <typename Make, typename Bytes>
    const Value& FindOrMake(std::string_view key, Make make, Bytes bytes) {
        if (auto found = index_.find(key); found != index_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
            return found->second->value;
        }
        entries_.push_front(Entry{std::string(key), make(), 0});
        Entry& entry = entries_.front();
        entry.bytes = entry.key.size() + bytes(entry.value) + kEntryOverhead;
        index_.emplace(entry.key, entries_.begin());
        bytes_ += entry.bytes;
        // The newest entry stays, so that the reference returned holds.
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
            Entry& oldest = entries_.back();
            bytes_ -= oldest.bytes;
            index_.erase(oldest.key);
            entries_.pop_back();
        }
        return entry.value;
    }

  private:
    struct Entry {
        std::string key;
        Value value;
        size_t bytes;
    };
    // The list node and the index slot of an entry.
    static constexpr size_t kEntryOverhead = 64;

    size_t maxEntries_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};
