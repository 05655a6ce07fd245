// Threads that work out chunks handed to them, for a reading thread that
// writes the chunks back in the order it read them: the output is the same
// whatever the number of threads. A chunk says when it is done.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace cli {

// `Chunk` has a `bool done`; `Work` is called as work(chunk) on the thread
// that took it, each thread with its own copy of `work` (its own room for
// what a chunk's work keeps, a frame turn or an outcome's texts).
template <class Chunk>
class ChunkWorkers {
public:
    template <class Work>
    ChunkWorkers(int threads, const Work &work) {
        for (int i = 0; i < threads; ++i) {
            threads_.emplace_back([this, own = work]() mutable {
                for (;;) {
                    Chunk *chunk = nullptr;
                    {
                        std::unique_lock lock(mutex_);
                        wake_.wait(lock, [this] { return stop_ || !pending_.empty(); });
                        if (pending_.empty()) return;
                        chunk = pending_.front();
                        pending_.pop_front();
                    }
                    own(*chunk);
                    {
                        const std::lock_guard lock(mutex_);
                        chunk->done = true;
                    }
                    doneOne_.notify_all();
                }
            });
        }
    }
    ChunkWorkers(const ChunkWorkers &) = delete;
    ChunkWorkers &operator=(const ChunkWorkers &) = delete;
    ~ChunkWorkers() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
            pending_.clear();
        }
        wake_.notify_all();
        for (std::thread &t : threads_) t.join();
    }

    void give(Chunk *chunk) {
        {
            const std::lock_guard lock(mutex_);
            pending_.push_back(chunk);
        }
        wake_.notify_one();
    }
    void waitFor(const Chunk &chunk) {
        std::unique_lock lock(mutex_);
        doneOne_.wait(lock, [&chunk] { return chunk.done; });
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable doneOne_;
    std::deque<Chunk *> pending_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace cli
