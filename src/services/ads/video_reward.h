#pragma once

#include <string_view>

/// What a video can pay. These texts are stored, as the reward type of the video that is playing.
namespace zestivo::video_reward {

inline constexpr std::string_view kCoins = "coin";
inline constexpr std::string_view kGems = "gems";
inline constexpr std::string_view kFreeze = "Freeze";
inline constexpr std::string_view kLife = "addlife";

inline constexpr int kCoinsPaid = 50;
inline constexpr int kGemsPaid = 1;

} // namespace zestivo::video_reward
