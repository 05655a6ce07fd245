// The board's entries follow the standing notices; what shows is the young,
// undismissed ones, newest first.
#include "notice_board.h"

#include <algorithm>

namespace form {

std::vector<std::string> NoticeBoard::update(const std::vector<std::string> &standing,
                                             std::int64_t nowMs) {
    std::vector<Entry> next;
    next.reserve(standing.size());
    for (const std::string &text : standing) {
        // The same words twice stand once.
        if (std::any_of(next.begin(), next.end(), [&](const Entry &e) { return e.text == text; }))
            continue;
        const auto kept = std::find_if(entries_.begin(), entries_.end(),
                                       [&](const Entry &e) { return e.text == text; });
        next.push_back(kept != entries_.end() ? *kept : Entry{text, nowMs, false});
    }
    entries_ = std::move(next);
    // Newest first; of two as old, the later in the form's order (the words
    // told last come after the fields' notices).
    std::vector<const Entry *> live;
    for (const Entry &e : entries_) {
        if (!e.dismissed && nowMs - e.since < kNoticeLifeMs) live.push_back(&e);
    }
    std::reverse(live.begin(), live.end());
    std::stable_sort(live.begin(), live.end(),
                     [](const Entry *a, const Entry *b) { return a->since > b->since; });
    shown_.clear();
    for (const Entry *e : live) {
        if (shown_.size() == kNoticeCount) break;
        shown_.push_back(e->text);
    }
    if (!shown_.empty()) last_ = shown_.front();
    return shown_;
}

void NoticeBoard::renew(const std::string &notice, std::int64_t nowMs) {
    for (Entry &e : entries_) {
        if (e.text == notice) {
            e.since = nowMs;
            e.dismissed = false;
            return;
        }
    }
    entries_.push_back({notice, nowMs, false});
}

void NoticeBoard::dismiss() {
    for (Entry &e : entries_) e.dismissed = true;
}

std::int64_t NoticeBoard::nextExpiryMs() const {
    std::int64_t next = -1;
    for (const Entry &e : entries_) {
        if (e.dismissed) continue;
        const bool shown = std::find(shown_.begin(), shown_.end(), e.text) != shown_.end();
        if (!shown) continue;
        const std::int64_t end = e.since + kNoticeLifeMs;
        if (next < 0 || end < next) next = end;
    }
    return next;
}

}  // namespace form
