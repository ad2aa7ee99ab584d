// A purchase result waiting for the screen that started the purchase, and
// the interface through which that screen hears it.
#pragma once

#include "app/game_util.h"
#include "engine/base/ref.h"

class GlobalMessage : public vx::Ref {
  public:
    static GlobalMessage* create(PayType payType);
    bool init(PayType payType);
    virtual PayType getPayType() const { return payType_; }

  private:
    PayType payType_ = 0;
};

class GlobalMessageDelegate {
  public:
    virtual ~GlobalMessageDelegate() = default;
    virtual void buySuccess(PayType) {}
};
