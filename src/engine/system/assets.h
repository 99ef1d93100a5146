#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

// Asking for a path that does not exist throws an error that names it.

namespace zestivo {

/// A picture. It is cheap to copy, and its texture is loaded only when it is drawn.
class Sprite {
public:
    struct Record {
        std::string path;
        Vec2 size;
        int id;
    };

    Sprite() = default;
    explicit Sprite(const Record& record) : record_(&record) {}

    explicit operator bool() const { return record_ != nullptr; }
    const std::string& path() const { return record_->path; }
    /// In pixels of the 1334 by 750 picture.
    Vec2 size() const { return record_ ? record_->size : Vec2(0); }
    /// Small and different for each sprite of this process, so that a painter can keep its textures in an
    /// array.
    int id() const { return record_->id; }
    bool operator==(const Sprite&) const = default;

private:
    const Record* record_ = nullptr;
};

/// An effect or a tune; cheap to copy.
class Sound {
public:
    struct Record {
        std::string path;
        float seconds;
    };

    Sound() = default;
    explicit Sound(const Record& record) : record_(&record) {}

    explicit operator bool() const { return record_ != nullptr; }
    const std::string& path() const { return record_->path; }
    float seconds() const { return record_->seconds; }
    bool operator==(const Sound&) const = default;

private:
    const Record* record_ = nullptr;
};

/// "SHEET/ID", such as "icons/coin".
Sprite loadSprite(std::string_view path);
/// "sounds/NAME" or "music/NAME".
Sound loadSound(std::string_view path);
/// A file among the assets, such as "levels/1.plist".
std::string loadText(std::string_view path);

/// Gives an asset a second path, for rules that ask for it by its role: "SFX/foodTapSound" is "sounds/tap".
void aliasAsset(std::string path, std::string target);
/// Frees the textures and sounds that are no longer in use. Every scene change does it too.
void releaseUnusedAssets();

} // namespace zestivo
