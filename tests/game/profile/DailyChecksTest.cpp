/*
 * Checks the decisions that depend on the calendar day: LocalDateTime's comparison and text form,
 * the daily reward and the rate prompt. ProfileManager takes the time from its Now hook, which the
 * fixture ties to a member, so a test moves to another day by assigning now. The reward is judged
 * by a text stamp in PlayerPrefs, the prompt by the high scores, the record kept by
 * UpdateRateUsCheck, the rated flag and a remote switch.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/profile/GameManager.h"
#include "game/profile/LocalDateTime.h"
#include "game/profile/ProfileManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"

using namespace Quorvel;

namespace {

// value() throws on text that does not parse, so a mistyped date stops the test instead of
// comparing a wrong day.
LocalDateTime At(const char* text) { return LocalDateTime::Parse(text).value(); }

TEST(LocalDateTime, NewDayComparesWholeCalendarDates) {
  struct Case {
    const char* now;
    const char* last;
    bool newDay;
  };
  // Elapsed time does not count: two seconds across midnight make a new day, almost 24 hours
  // within one date do not. An earlier date is not new, and the last case has the same day and
  // month, so the year must be compared too.
  for (const Case& test : std::vector<Case>{
           {"2025-01-01 00:00:01", "2024-12-31 23:59:59", true},
           {"2025-03-02 08:00:00", "2025-03-01 22:00:00", true},
           {"2025-03-01 23:59:59", "2025-03-01 00:00:00", false},
           {"2025-02-28 12:00:00", "2025-03-01 12:00:00", false},
           {"2026-03-01 12:00:00", "2025-03-01 12:00:00", true},
       }) {
    EXPECT_EQ(At(test.now).IsNewDaySince(At(test.last)), test.newDay)
        << test.now << " after " << test.last;
  }
}

TEST(LocalDateTime, TextRoundTripsAndRejectsWhatItDidNotWrite) {
  // A leap day with one-digit fields, which tests the zero padding as well; the same day in 2023
  // must be rejected below.
  const LocalDateTime t{2024, 2, 29, 7, 5, 9};
  EXPECT_EQ(t.ToText(), "2024-02-29 07:05:09");
  EXPECT_EQ(LocalDateTime::Parse(t.ToText()), t);
  for (const char* bad : {"", "2023-02-29 07:05:09", "2024-13-01 00:00:00", "2024-01-01 24:00:00",
                          "2024-01-01T00:00:00", "2024-1-01 00:00:00", "2024-01-01 -1:00:00",
                          "12/31/2024 10:00:00 PM"}) {
    EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
  }
}

class DailyChecksTest : public ProfileTest::GameFixture {
 protected:
  DailyChecksTest() {
    // Has to come here, since the base constructor turns offline mode off, and before Initialize.
    Engine::Network::ForceOffline(true);
    profile = ProfileManager::Instance();
    profile->Initialize();
    // Reads the member at each call, so later assignments to now take effect without setting the
    // hook again.
    profile->Now = [this] { return now; };
  }
  void AllowRatePrompt() {
    RemoteConfigDataModel remote = GameManager::Instance()->RemoteConfigData();
    // False is the value that allows the prompt; while it is true, CanShowPopupRate refuses.
    remote.PopupRateUs = false;
    GameManager::Instance()->UpdateNewRemoteconfig(remote);
  }

  ProfileManager* profile = nullptr;
  LocalDateTime now = At("2025-06-10 12:00:00");
};

TEST_F(DailyChecksTest, DailyRewardShownTodayFollowsItsStamp) {
  struct Case {
    const char* stamp;
    bool shownToday;
  };
  // An empty stamp means not shown yet, while text that is no date counts as shown, so the reward
  // stays closed.
  for (const Case& test : std::vector<Case>{{"", false},
                                            {"2025-06-10 08:00:00", true},
                                            {"2025-06-09 23:00:00", false},
                                            {"not a date", true}}) {
    Engine::PlayerPrefs::SetString(QVPlayerPrefsDefine::DAILY_REWARD_SHOW, test.stamp);
    EXPECT_EQ(profile->IsTodayShowDailyRewardAuto(), test.shownToday) << test.stamp;
  }
}

TEST_F(DailyChecksTest, DailyRewardComesBackOnNewYearsDay) {
  Engine::PlayerPrefs::SetString(QVPlayerPrefsDefine::DAILY_REWARD_SHOW, "2024-12-31 21:00:00");
  // Both day and month are lower than in the stamp (1 against 31, 1 against 12), so only a
  // comparison led by the year sees a new day.
  now = At("2025-01-01 09:00:00");
  EXPECT_FALSE(profile->IsTodayShowDailyRewardAuto());
}

TEST_F(DailyChecksTest, RatePromptNeverOpensWhileTheRemoteSwitchIsOn) {
  // Three songs at three stars, so a lack of scores cannot be the reason for the refusal.
  profile->UserData.ListHighScore = {{1, 100, 3}, {2, 100, 3}, {3, 100, 3}};
  EXPECT_FALSE(profile->CanShowPopupRate());
}

TEST_F(DailyChecksTest, RatePromptOncePerDayPerNewThreeStarSong) {
  AllowRatePrompt();
  EXPECT_FALSE(profile->CanShowPopupRate()) << "no scores yet";
  profile->UserData.ListHighScore = {{1, 100, 2}};
  EXPECT_FALSE(profile->CanShowPopupRate()) << "no song at three stars";
  profile->UserData.ListHighScore.push_back({2, 100, 3});
  EXPECT_TRUE(profile->CanShowPopupRate());

  // Records a prompt: the count goes up and today becomes the day of the last one. Each refusal
  // below has a different cause.
  profile->UpdateRateUsCheck();
  EXPECT_EQ(profile->UserData.CountShowRate, 1);
  EXPECT_FALSE(profile->CanShowPopupRate()) << "one prompt per three-star song";
  profile->UserData.ListHighScore.push_back({3, 100, 3});
  EXPECT_FALSE(profile->CanShowPopupRate()) << "already shown today";
  now = At("2025-06-11 09:00:00");
  EXPECT_TRUE(profile->CanShowPopupRate());

  profile->UpdateRateUsCheck();
  profile->UserData.ListHighScore.push_back({4, 100, 3});
  now = At("2025-06-12 09:00:00");
  // Two prompts have been recorded, there are three songs at three stars and the day is new, so
  // only the overall limit is left to refuse.
  EXPECT_FALSE(profile->CanShowPopupRate()) << "RateMaxCountShow prompts in all";
}

TEST_F(DailyChecksTest, RatedPlayersAreNotAskedAgain) {
  AllowRatePrompt();
  profile->UserData.ListHighScore = {{1, 100, 3}};
  // The player would otherwise qualify, with the switch off and a song at three stars.
  profile->SetIsRated(true);
  EXPECT_FALSE(profile->CanShowPopupRate());
}

}  // namespace
