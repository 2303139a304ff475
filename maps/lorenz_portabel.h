// The Lorenz map's operations on one double, portable C++ (no FMA unless
// the compiler may use it): the three the kernel (maps/lorenz_kern.h) asks
// of its number type, and the parts of a double. Included, like the kernel,
// inside the anonymous namespace of the portable paths' files
// (maps/lorenz.cpp, maps/lorenz_langsam.cpp), after maps/lorenz_bits.h and
// <cmath>, before the kernel.

inline double Konst(double, double c) {
    return c;
}

// a*b - p exactly for p = a*b rounded: with FMA where the compiler may use
// it, else by Dekker's splitting (exact as long as nothing overflows or
// underflows, which the callers' ranges ensure).
inline double Fehler(double a, double b, double p) {
#if defined(__FMA__) || defined(__FP_FAST_FMA)
    return __builtin_fma(a, b, -p);
#else
    constexpr double teiler = 134217729.0;  // 2^27 + 1
    const double ca = teiler * a, cb = teiler * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    return ((ah * bh - p) + ah * bl + al * bh) + al * bl;
#endif
}

// m*r - 1 where it is exact.
inline double MalMinusEins(double m, double r) {
#if defined(__FMA__) || defined(__FP_FAST_FMA)
    return __builtin_fma(m, r, -1.0);
#else
    const double p = m * r;
    return (p - 1.0) + Fehler(m, r, p);
#endif
}

// |x| = 2^e m with m in [1, 2), for finite x != 0 (subnormals too).
void Zerlegen(double x, int32_t* e, double* m, int32_t* i) {
    uint64_t u = Bits(x) & 0x7fffffffffffffffu;
    int32_t verschiebung = 0;
    if ((u >> 52) == 0) {
        u = Bits(AusBits(u) * 0x1p54);
        verschiebung = 54;
    }
    *e = static_cast<int32_t>(u >> 52) - 1023 - verschiebung;
    const uint64_t mantisse = u & 0x000fffffffffffffu;
    *m = AusBits(mantisse | 0x3ff0000000000000u);
    *i = static_cast<int32_t>((mantisse + (uint64_t{1} << 43)) >> 44);
}

// b = mb 2^eb, |mb| in [1, 2), for finite b != 0.
void Normieren(double b, double* mb, int32_t* eb) {
    int32_t e;
    double m;
    int32_t i;
    Zerlegen(b, &e, &m, &i);
    *mb = std::signbit(b) ? -m : m;
    *eb = e;
}
