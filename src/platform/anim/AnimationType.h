#pragma once

// The curve of a property animation over one cycle. The program uses only Linear, the
// straight line, with which every animation type gives the same motion.
enum class TAnimationType { In, Out, InOut };

enum class TInterpolationType { Linear };
