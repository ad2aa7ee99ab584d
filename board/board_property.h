// Accessor pairs for the board's model classes: every field other classes
// touch has a virtual getter and setter named after it (getLine / setLine).
#pragma once

#include "engine/base/ref.h"

// clang-format off

// A plain value field `m<Name>` with getName / setName.
#define BOARD_PROPERTY(Type, Name, initial)                 \
protected:                                                  \
    Type m##Name = initial;                                 \
public:                                                     \
    virtual Type get##Name() const { return m##Name; }      \
    virtual void set##Name(Type value) { m##Name = value; }

// A value field with only a getter; the owning class fills it.
#define BOARD_READONLY(Type, Name, initial)                 \
protected:                                                  \
    Type m##Name = initial;                                 \
public:                                                     \
    virtual Type get##Name() const { return m##Name; }

// A reference-counted field that the object keeps alive.
#define BOARD_RETAIN(Type, Name)                                \
protected:                                                      \
    vx::RefPtr<Type> m##Name;                                   \
public:                                                         \
    virtual Type* get##Name() const { return m##Name.get(); }   \
    virtual void set##Name(Type* value) { m##Name = value; }

// clang-format on
