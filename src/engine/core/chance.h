#pragma once

namespace zestivo {

/// Uniform from `first` up to but not including `end`; `first` when that range is empty.
int randomInt(int first, int end);
/// Uniform from 0 to 1.
float randomUnit();

} // namespace zestivo
