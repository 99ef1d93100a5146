#pragma once

namespace zestivo {

/// How a change gathers and loses speed. Back overshoots a little and settles; Step jumps at the very end.
enum class Ease { Linear, In, Out, InOut, Back, Step };

/// Maps a progress from 0 to 1 onto the eased one.
float eased(Ease ease, float progress);

} // namespace zestivo
