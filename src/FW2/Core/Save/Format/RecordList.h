#pragma once

#include "FW2/Core/Save/Format/RuntimeDataMapper.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

class RecordUnion;

/// The untyped half of the record lists. A list is absent, and saved as nil, until it gets a record or is loaded.
///
/// Its owner changes it through `BaseVersionedMessagePackMap`, which also observes and announces the records.
class RecordListBase {
public:
    enum class LookUps { None, ByKey, ByKeyAndIndex };

    RecordListBase(const RecordListBase&) = delete;
    RecordListBase& operator=(const RecordListBase&) = delete;

    /// Null entries do not count.
    std::size_t size() const;
    bool empty() const { return NextPosition(0) == End; }
    bool IsPresent() const { return _entries.has_value(); }
    bool IsNumbered() const { return _lookUps == LookUps::ByKeyAndIndex; }

    /// Null for a list of one class, whose records are saved as bare maps.
    const RecordUnion* Union() const { return _union; }
    const SavedRecords& Entries() const { return _entries; }

    /// Null on a miss.
    MessagePackData* FindByKey(std::string_view key) const;
    MessagePackData* FindByIndex(int index) const;

    void MakePresent();
    /// Replaces the entries with those that were read, and rebuilds the look-ups.
    void Assign(SavedRecords entries);
    /// A key that is held already is an `ArgumentError`, and changes nothing. Indices follow the rule of loading.
    void Append(const Ref<MessagePackData>& record);
    bool Remove(const Ref<MessagePackData>& record);
    /// An absent list stays absent.
    void Clear();

protected:
    static constexpr std::size_t End = static_cast<std::size_t>(-1);

    RecordListBase(LookUps lookUps, const RecordUnion* recordUnion) : _union(recordUnion), _lookUps(lookUps) {}
    ~RecordListBase() = default;

    /// That of the first record at or after `position`, or `End`.
    std::size_t NextPosition(std::size_t position) const;
    MessagePackData* EntryAt(std::size_t position) const;

private:
    void MapListsToCollections();

    SavedRecords _entries;
    OrderedMap<std::string, Ref<MessagePackData>> _byKey;
    OrderedMap<int, Ref<MessagePackData>> _byIndex;
    const RecordUnion* _union;
    LookUps _lookUps;
};

/// The child records of one kind, in the order in which they were made. A const reference to it is a live view: a walk
/// skips null entries and meets what is added meanwhile. To remove records during a walk, walk `ToVector()`.
template <class T>
class RecordList : public RecordListBase {
public:
    using Record = T;

    class Iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = Ref<T>;
        using reference = Ref<T>;
        using pointer = void;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const RecordList& list) : _list(&list), _position(list.NextPosition(0)) {}

        Ref<T> operator*() const { return static_cast<T*>(_list->EntryAt(_position)); }
        bool operator==(const Iterator& other) const { return _position == other._position; }

        Iterator& operator++() {
            _position = _list->NextPosition(_position + 1);
            return *this;
        }

        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        const RecordList* _list = nullptr;
        std::size_t _position = End;
    };

    RecordList() : RecordListBase(LookUps::None, nullptr) {}
    /// For records of several classes, all of which derive from `T`.
    explicit RecordList(const RecordUnion& cases) : RecordListBase(LookUps::None, &cases) {}

    Iterator begin() const { return Iterator(*this); }
    Iterator end() const { return {}; }
    std::vector<Ref<T>> ToVector() const { return {begin(), end()}; }

protected:
    RecordList(LookUps lookUps, const RecordUnion* recordUnion) : RecordListBase(lookUps, recordUnion) {}
};

/// A list with at most one record for each content key.
template <class T>
class KeyedList : public RecordList<T> {
public:
    KeyedList() : KeyedList(RecordListBase::LookUps::ByKey) {}
    explicit KeyedList(const RecordUnion& cases) : RecordList<T>(RecordListBase::LookUps::ByKey, &cases) {}

    /// Empty on a miss.
    Ref<T> GetData(std::string_view key) const { return static_cast<T*>(this->FindByKey(key)); }
    bool HasData(std::string_view key) const { return this->FindByKey(key) != nullptr; }

    bool TryGetData(std::string_view key, Ref<T>& data) const {
        data = GetData(key);
        return static_cast<bool>(data);
    }

protected:
    explicit KeyedList(RecordListBase::LookUps lookUps) : RecordList<T>(lookUps, nullptr) {}
};

/// Numbers count from 1 and indices from 0. Whatever a file holds below 1 is no number, and gives -1.
constexpr int IndexOfNumber(int number) {
    return number < 1 ? -1 : number - 1;
}

/// A keyed list of `IHasIndex` records, which are also found by their number: the index plus 1.
template <class T>
class NumberedList final : public KeyedList<T> {
public:
    NumberedList() : KeyedList<T>(RecordListBase::LookUps::ByKeyAndIndex) {}

    using KeyedList<T>::GetData;
    using KeyedList<T>::HasData;
    using KeyedList<T>::TryGetData;

    Ref<T> GetData(int number) const { return number < 1 ? nullptr : static_cast<T*>(this->FindByIndex(number - 1)); }
    bool HasData(int number) const { return static_cast<bool>(GetData(number)); }

    bool TryGetData(int number, Ref<T>& data) const {
        data = GetData(number);
        return static_cast<bool>(data);
    }
};

} // namespace Quill::FW2
