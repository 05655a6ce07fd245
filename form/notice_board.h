// Which notices a front end shows, and for how long: each notice stays while
// its cause stands (the front end hands over the notices true now), but no
// longer than kNoticeLifeMs, and all go at once when dismissed (Escape, a
// click). The newest shows first, at most kNoticeCount at once; the last one
// shown can be asked for again. Every front end keeps one board.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace form {

inline constexpr std::int64_t kNoticeLifeMs = 8000;
inline constexpr std::size_t kNoticeCount = 2;

// With Alt, the key that shows and tells the last notice again, and the
// hint that says so over the picture the notices cover.
inline constexpr char kLastNoticeKey = 'L';
inline constexpr std::string_view kNoticeKeysHint =
    "Notices show here for 8 seconds; Escape or a click on one hides them, and Alt+L shows the "
    "last one again.";

class NoticeBoard {
public:
    // The notices whose causes stand now, at nowMs on a steady clock; the
    // ones to show, newest first. A notice already standing keeps its age;
    // one whose cause went and came back is new.
    std::vector<std::string> update(const std::vector<std::string> &standing, std::int64_t nowMs);
    // That notice, standing, as new: told again though its words are the same.
    void renew(const std::string &notice, std::int64_t nowMs);
    // Every notice standing goes until its cause goes and comes back.
    void dismiss();
    // When the next notice shown runs out of time; -1 when none is shown.
    std::int64_t nextExpiryMs() const;
    // The last notice shown, while anything has been: for asking again.
    const std::string &last() const { return last_; }

private:
    struct Entry {
        std::string text;
        std::int64_t since = 0;
        bool dismissed = false;
    };
    std::vector<Entry> entries_;  // the standing notices, oldest first
    std::vector<std::string> shown_;
    std::string last_;
};

}  // namespace form
