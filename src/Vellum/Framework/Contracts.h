#pragma once

#include "Engine/Core/Handle.h"
#include "Vellum/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Vellum {

/// Something that is found by a text.
class IHasKey : public virtual Object {
public:
    virtual std::string Key() const = 0;
    virtual void SetKey(std::string key) = 0;
};

/// Something that is found by a number.
class IHasId : public virtual Object {
public:
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
};

/// Something that knows its position.
class IHasIndex : public virtual Object {
public:
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
};

/// Something that is prepared once before use.
class IInitializable : public virtual Object {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

/// Picks one of several, or none.
template <class T>
class ISelector : public virtual Object {
public:
    virtual Handle<T> Select(const std::vector<Handle<T>>& selection) = 0;
};

} // namespace Quill::Vellum
