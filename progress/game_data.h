// The player's progress: hearts and their timer, coins, diamonds, booster and
// tool stocks, the result and lock state of each of the 90 levels, sign-in,
// gifts, server identifiers, level-file versions and challenge counters.
// Kept in memory under string keys; saveMapData() writes all of it to "Data".
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/ref.h"

namespace Json {
class Value;
}

class GameData : public vx::Ref {
  public:
    static constexpr int kLevelCount = 90;
    static constexpr const char* kVersion = "1.1.0";

    static GameData* getInstance();
    // Drops the instance (process end, tests); the next getInstance starts afresh.
    static void destroyInstance();
    static GameData* s_SharedGameData;

    bool init();

    // Defaults, then the save file of the writable directory if it is a valid save.
    void loadMapData();
    // Writes the save atomically; false when it was not written.
    bool saveMapData();
    void resetMap();

    // The save key (16 bytes); the build's key unless a tool picks another.
    void setSaveKey(const std::string& key) { saveKey_ = key; }
    std::string savePath() const;

    // The save as JSON (the file's text before compression).
    std::string toJsonText() const;
    void toJson(Json::Value& root) const;
    // Takes a save's values over the defaults; false if it is not JSON or not of this version.
    bool loadFromText(const std::string& text);
    // Sets only the members present (the save tool); false if it is not a JSON object.
    bool overlayFromText(const std::string& text);

    virtual int getBirdPosSmallLevel() const { return getInt("BirdPosSmallLevel"); }
    virtual void setBirdPosSmallLevel(int v) { setInt("BirdPosSmallLevel", v); }
    virtual int getHeartsCount() const { return getInt("HeartCount"); }
    virtual void setHeartsCount(int v) { setInt("HeartCount", v); }
    virtual int getCoinsCount() const { return getInt("CoinsCount"); }
    virtual void setCoinsCount(int v) { setInt("CoinsCount", v); }
    virtual int getDiamondCount() const { return getInt("DiamondCount"); }
    virtual void setDiamondCount(int v) { setInt("DiamondCount", v); }
    virtual int getLastTime() const { return getInt("LastTime"); }
    virtual void setLastTime(int v) { setInt("LastTime", v); }
    virtual int getHeartTime() const { return getInt("HeartTime"); }
    virtual void setHeartTime(int v) { setInt("HeartTime", v); }
    virtual bool getHeartIsUnlimited() const { return getBool("HeartIsUnlimited"); }
    virtual void setHeartIsUnlimited(bool v) { setBool("HeartIsUnlimited", v); }
    virtual int getBigLevelStar() const { return getInt("BigLevelStars"); }
    // Stores the total and unlocks each chapter's boss level the total has reached.
    virtual void setBigLevelStar(int total);

    virtual int getSmallLevelStar(int n) const;
    virtual void setSmallLevelStar(int n, int stars);
    virtual int getSmallLevelBestScore(int n) const;
    virtual void setSmallLevelBestScore(int n, int score);
    virtual bool getSmallLevelIsLock(int n) const;
    virtual void setSmallLevelIsLock(int n, bool locked);
    virtual int getSmallLevelHeartCount(int n) const;
    virtual void setSmallLevelHeartCount(int n, int count);
    virtual int getBossNeedCount(int chapter) const;

    virtual int getCoinItemCount(int type) const;
    virtual void setCoinItemCount(int type, int count);
    virtual int getDiamondItemCount(int type) const;
    virtual void setDiamondItemCount(int type, int count);

    virtual int getSignInSaveDay() const { return getInt("signInDay"); }
    virtual void setSignInSaveDay(int day);
    virtual bool getIsSignInWithDay(int day) const;
    virtual void setIsSignInWithDay(int day, bool taken);
    virtual int getCatchSignDays() const { return getInt("catchSignDays"); }
    virtual void setCatchSignDays(int v) { setInt("catchSignDays", v); }
    virtual bool getIsSignToday() const { return getBool("isSignToday"); }
    virtual void setIsSignToday(bool v) { setBool("isSignToday", v); }
    virtual bool getIsGiftGet(int type) const;
    virtual void setIsGiftGet(int type, bool taken);

    virtual std::string getDeviceId() const { return getString("device_id"); }
    virtual void setDeviceId(const std::string& v) { setString("device_id", v); }
    virtual std::string getUserId() const { return getString("user_id"); }
    virtual void setUserId(const std::string& v) { setString("user_id", v); }
    virtual int getFiveStepPrice() const { return getInt("fiveStepPrice"); }
    virtual void setFiveStepPrice(int v) { setInt("fiveStepPrice", v); }
    virtual int getMapVersion() const { return getInt("mapVersion"); }
    virtual void setMapVersion(int v) { setInt("mapVersion", v); }
    virtual int getChallengeMapVersion() const { return getInt("challengeMapVersion"); }
    virtual void setChallengeMapVersion(int v) { setInt("challengeMapVersion", v); }
    virtual int getChallengeMapCount(int group, int difficulty) const;
    virtual void setChallengeMapCount(int group, int difficulty, int count);

    // Not saved: the hearts granted by the level just won.
    virtual int getCurAddHeartTime() const { return CurAddHeartTime; }
    virtual void setCurAddHeartTime(int v) { CurAddHeartTime = v; }

    // Number of keys held (a bad level number must not add any).
    size_t keyCount() const { return values_.size(); }

  private:
    using Value = std::variant<int, bool, std::string>;

    int getInt(const std::string& key) const;
    bool getBool(const std::string& key) const;
    std::string getString(const std::string& key) const;
    void setInt(const std::string& key, int v) { values_[key] = v; }
    void setBool(const std::string& key, bool v) { values_[key] = v; }
    void setString(const std::string& key, const std::string& v) { values_[key] = v; }
    bool takeOver(const Json::Value& root, bool onlyPresent);

    std::map<std::string, Value> values_;
    int CurAddHeartTime = 0;
    std::string saveKey_;
};
