// An open belt on two pitch circles: its exact pitch length for a centre distance, the centre
// distance for a length, and how far it wraps the smaller pulley.
//
// The belt's pitch line runs on the pulleys' pitch circles, d = z·p/π (π in full precision).
// With d_small ≤ d_large and sin φ = (d_large − d_small)/(2C), the straight spans are 2C·cos φ
// long, the wrapped arcs π(d_small + d_large)/2 + φ·(d_large − d_small); L grows with C
// (dL/dC = 2·cos φ), from L = π·d_large at C = (d_large − d_small)/2.
//   T5, 20 and 20 teeth, C = 100           -> L = 300 (2C + z·p)
//   T5, 20 and 40 teeth, C = 149.150036618 -> L = 450 (90 teeth), wrap on the 20 teeth 167.75°
#pragma once

#include <cstdint>

namespace tandrel::drive {

// The two pulleys as the belt sees them, smaller first (the order they were given in is the
// caller's business: the belt is the same either way).
struct Pitch {
  double pitch;    // p, mm
  double z_small;  // tooth counts
  double z_large;
  double half_teeth;  // (z_small + z_large)·p/2 = π(d_small + d_large)/2, exactly
  double difference;  // d_large − d_small
};

Pitch make_pitch(double pitch, std::int32_t z1, std::int32_t z2);

// d = z·p/π.   (20, 5) -> 31.830988618379067
double pitch_diameter(std::int32_t teeth, double pitch);

// φ for centre distance C (C ≥ difference/2; below that it is taken as π/2).
double span_angle(const Pitch& belt, double centre);

// L(C), exact to the double's rounding; C ≥ difference/2.
double belt_length(const Pitch& belt, double centre);

// The C with L(C) = length, to 1e-9 mm or the double's resolution, in a bounded number of
// steps. A length at or below π·d_large (no open belt that short) gives difference/2.
double centre_for_length(const Pitch& belt, double length);

// The wrap on the smaller pulley, 180° − 2φ, in degrees (180 exactly for equal pulleys).
double wrap_degrees(double span_angle);

// ⌊z_small · wrap / 360⌋: the smaller pulley's teeth that are fully in mesh.
std::int32_t teeth_in_mesh(const Pitch& belt, double wrap_degrees);

}  // namespace tandrel::drive
