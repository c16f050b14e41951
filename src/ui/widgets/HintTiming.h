#pragma once

// When the window's own hints show: after the pointer has rested this long on a control, and
// for this long, in milliseconds.
namespace HintTiming {

constexpr int RestBeforeShowing = 500;
constexpr int ShownFor = 5000;

} // namespace HintTiming
