/*
 * Keeps attachments in a list indexed by key, with null for gaps, and can lay another skin over
 * its own.
 */
#include "Engine/Animation/Skeleton/SkeletonSkin.h"

#include <utility>

namespace Quill::Engine {

SkeletonSkin::SkeletonSkin(std::string name) : _name(std::move(name)) {}

SkeletonAttachment* SkeletonSkin::Find(int key) const {
    return key >= 0 && key < std::ssize(_attachments) ? _attachments[key].Get() : nullptr;
}

void SkeletonSkin::Set(int key, Ref<SkeletonAttachment> attachment) {
    // The list reaches only to the highest key set so far; Find answers null beyond it.
    if (key >= std::ssize(_attachments)) {
        _attachments.resize(key + 1);
    }
    _attachments.at(key) = std::move(attachment);
}

void SkeletonSkin::AddSkin(const SkeletonSkin& other) {
    for (int key = 0; key < std::ssize(other._attachments); ++key) {
        if (other._attachments[key]) {
            Set(key, other._attachments[key]);
        }
    }
}

} // namespace Quill::Engine
