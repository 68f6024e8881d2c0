#pragma once
// The clock's layout, shared by its pictures and its placing: positions relative to the
// cuckoo door at the top of the case.
namespace coinville::clock_shape {

inline constexpr int dial_dy = 25;       // the dial's centre below the door; the hands turn there
inline constexpr int dial_radius = 13;
// The lowest row of the case below the door: placed at (378, 160) it clears a door of the
// room beneath it from y 210.
inline constexpr int case_bottom = 48;
inline constexpr int door_half = 7;      // the door opening is 15 by 15 around its centre
inline constexpr int cuckoo_frames = 24;  // the cuckoo's one run: 48 steps at half a frame per step
inline constexpr int first_call_frame = 14, second_call_frame = 18;

}  // namespace coinville::clock_shape
