#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/system/assets.h"

namespace zestivo {

/// What the social network answers to a request; each kind of request fills in what concerns it.
struct SocialAnswer {
    /// Empty after a success.
    std::string error{};
    bool cancelled = false;
    std::map<std::string, std::string> entries{};
    Sprite picture{};
};

struct SharedLink {
    std::string address;
    std::string title;
    std::string description;
    std::string pictureAddress;
};

/// The player's account on a social network.
class SocialNetwork {
public:
    static constexpr const char* kNameQuery = "/me?fields=first_name";
    static constexpr const char* kNameEntry = "first_name";
    static constexpr const char* kPictureQuery = "/me/picture?type=square&height=128&width=128";

    using OnAnswer = std::function<void(const SocialAnswer&)>;

    virtual ~SocialNetwork() = default;

    virtual bool isStarted() const = 0;
    /// `onGameShown` hears false when the network's own screen covers the game, and true when it has gone.
    virtual void start(std::function<void()> onStarted, std::function<void(bool)> onGameShown) = 0;
    virtual void reportActivation() = 0;

    virtual bool isSignedIn() const = 0;
    virtual void signIn(const std::vector<std::string>& permissions, OnAnswer onAnswer) = 0;
    virtual void signOut() = 0;

    virtual void query(const std::string& path, OnAnswer onAnswer) = 0;
    virtual void share(const SharedLink& link, OnAnswer onAnswer) = 0;
};

} // namespace zestivo
