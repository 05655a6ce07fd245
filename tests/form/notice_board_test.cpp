// The board of notices: newest first and at most two, each gone with its
// cause, after its time or when dismissed, and back as new when its cause
// comes back.
#include "form/notice_board.h"

#include <gtest/gtest.h>

namespace form {
namespace {

using Shown = std::vector<std::string>;

TEST(NoticeBoard, shows_the_newest_two_and_keeps_each_ones_age) {
    NoticeBoard board;
    EXPECT_EQ(board.update({"a"}, 0), Shown({"a"}));
    EXPECT_EQ(board.update({"a", "b"}, 100), Shown({"b", "a"}));
    EXPECT_EQ(board.update({"a", "b", "c", "d"}, 200), Shown({"d", "c"}));
    // Of notices that appear together, the later in the form's order first.
    NoticeBoard together;
    EXPECT_EQ(together.update({"field", "told"}, 0), Shown({"told", "field"}));
    EXPECT_EQ(board.last(), "d");
}

TEST(NoticeBoard, a_notice_goes_with_its_cause_or_its_time_and_comes_back_new) {
    NoticeBoard board;
    board.update({"a", "b"}, 0);
    EXPECT_EQ(board.update({"b"}, 1000), Shown({"b"}));  // a's cause went
    EXPECT_EQ(board.nextExpiryMs(), kNoticeLifeMs);
    EXPECT_EQ(board.update({"b"}, kNoticeLifeMs - 1), Shown({"b"}));
    EXPECT_EQ(board.update({"b"}, kNoticeLifeMs), Shown());  // b's time ran out
    EXPECT_EQ(board.nextExpiryMs(), -1);
    EXPECT_EQ(board.update({"b", "a"}, 9000), Shown({"a"}));  // a is new again
    EXPECT_EQ(board.update({"a"}, 9100), Shown({"a"}));
    EXPECT_EQ(board.update({}, 9200), Shown());
    EXPECT_EQ(board.update({"b"}, 9300), Shown({"b"}));  // so is b
    EXPECT_EQ(board.last(), "b");
}

TEST(NoticeBoard, dismissed_notices_stay_gone_while_they_stand_and_renew_brings_one_back) {
    NoticeBoard board;
    board.update({"a", "b"}, 0);
    board.dismiss();
    EXPECT_EQ(board.update({"a", "b"}, 10), Shown());
    EXPECT_EQ(board.update({"a", "b", "c"}, 20), Shown({"c"}));
    board.renew("a", 30);
    EXPECT_EQ(board.update({"a", "b", "c"}, 30), Shown({"a", "c"}));
    EXPECT_EQ(board.nextExpiryMs(), 20 + kNoticeLifeMs);
}

}  // namespace
}  // namespace form
