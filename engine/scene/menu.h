// Buttons: menu items with normal, pressed and disabled pictures, and the menu
// that routes touches to them. The item under a press shows its pressed
// picture; a release on the same item activates it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace vx {

class TouchListener;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    static MenuItem* create(Callback cb = nullptr);
    bool init() override;
    bool initWithCallback(Callback cb);

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    // The item's area in its parent's space.
    Rect rect() const { return getBoundingBox(); }

protected:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Shows one of three pictures (nodes, usually sprites) by state. A missing
// pressed picture keeps the normal one; a missing disabled one too.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* pressed, Node* disabled = nullptr, Callback cb = nullptr);
    static MenuItemSprite* create(Node* normal, Node* pressed, Callback cb) {
        return create(normal, pressed, nullptr, std::move(cb));
    }
    // Pictures made from sprite-frame names ("" = none); null if the normal one is missing.
    static MenuItemSprite* createWithFrameNames(const std::string& normal, const std::string& pressed,
                                               const std::string& disabled = "", Callback cb = nullptr);
    bool initWithNodes(Node* normal, Node* pressed, Node* disabled, Callback cb);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return pressed_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* n);
    void setSelectedImage(Node* n);
    void setDisabledImage(Node* n);

    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;

private:
    void replace(Node*& slot, Node* n);
    void updateImages();
    Node* normal_ = nullptr;  // children of this item
    Node* pressed_ = nullptr;
    Node* disabled_ = nullptr;
};

class Menu : public Node {
public:
    // Items are added at their own positions, relative to the menu's origin
    // (the menu itself sits at the bottom-left of its parent by default).
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    bool init() override;

    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // Whether touches that hit no item go on to listeners below.
    void setSwallowTouches(bool s);
    TouchListener* getTouchListener() const { return listener_.get(); }

    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

    // Lays items out in a row or column centred on the menu's origin.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

private:
    MenuItem* itemAt(const Vec2& world) const;
    bool began(const Vec2& world);
    void moved(const Vec2& world);
    void ended();
    void cancelled();

    RefPtr<TouchListener> listener_;
    MenuItem* tracking_ = nullptr;  // the item the current press started on
    bool enabled_ = true;
};

}  // namespace vx
