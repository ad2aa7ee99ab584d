// One loaded animation document, ready to play: the top-level layers, the root
// node they hang under, and the callbacks that tell the using screen when a
// tagged layer starts, completes, and when the whole animation has finished.
// A plain object: whoever creates it stops and deletes it.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "timeline/aa_timeline.h"

class AAObject;

// What a screen can learn from or supply to its animations.
class AAObjectDelegate {
  public:
    virtual ~AAObjectDelegate() = default;
    // A ready sprite for a named layer, or null to load it by name.
    virtual vx::Sprite* createSpriteWithName(const std::string&) { return nullptr; }
    virtual bool shouldPlaySound(const std::string&) { return true; }
    virtual void nodeWithTagWillStartAction(int, AAObject*) {}
    virtual void nodeWithTagHasBeenCompleteAction(int, AAObject*) {}
};

class AAObject : public AATimeLineDelegate {
  public:
    AAObject() = default;
    AAObject(const AAObject&) = delete;
    AAObject& operator=(const AAObject&) = delete;
    ~AAObject() override;

    // Runs when every top-level layer's worth of completions has arrived. It may
    // delete the object.
    std::function<void(AAObject*)> finishHandler = [](AAObject*) {};

    // Load a document (a file through the search paths, JSON text, or a parsed
    // array); false when it cannot be read or is not an array of layers.
    bool initWithContentsOfFileAndSheetFileSoundFolderDelegate(const std::string& file,
                                                               const std::string& folder,
                                                               AAObjectDelegate* delegate,
                                                               float timeScale = 1.0f);
    bool initWithStrAndSheetFileSoundFolderDelegate(const std::string& json, const std::string& folder,
                                                    AAObjectDelegate* delegate, float timeScale = 1.0f);
    bool initWithRootAndSheetFileSoundFolderDelegate(const Json::Value& root, const std::string& folder,
                                                     AAObjectDelegate* delegate, float timeScale = 1.0f);

    // The node to add to a screen and position.
    vx::Node* getRootNode() const { return root_.get(); }
    void runDefaultAction();
    void stopDefaultAction();

    vx::Node* getNodeByTag(int tag) const;
    AATimeLine* getTimeLineByTag(int tag) const;
    const AATimeLineDic* getDicByTag(int tag) const;
    vx::Node* getNodeByName(const std::string& name) const;
    AATimeLine* getTimeLineByName(const std::string& name) const;
    std::vector<int> getAllTag() const;
    int getAAtimeLineCount() const { return static_cast<int>(timeLines_.size()); }
    const std::vector<vx::RefPtr<AATimeLine>>& getTimeLines() const { return timeLines_; }
    // The document's length: the latest out point of its top-level layers.
    float getDuration() const { return duration_; }
    const std::string& getFolder() const { return folder_; }

    void setDelegate(AAObjectDelegate* d) { delegate_ = d; }
    AAObjectDelegate* getDelegate() const { return delegate_; }
    std::string debugOutPut() const;

    // Called by the layers.
    vx::Sprite* getMeSpriteWithName(const std::string& name) override;
    void shouldPlaySoundWithName(const std::string& name) override;
    void nodeActionWillStart(int tag) override;
    void nodeActionHasBeenComplete(int tag) override;

  private:
    void clear();

    int completeCount_ = 0;
    std::vector<vx::RefPtr<AATimeLine>> timeLines_;
    std::string folder_;
    AAObjectDelegate* delegate_ = nullptr;
    vx::RefPtr<vx::Node> root_;
    float duration_ = 0;
};
