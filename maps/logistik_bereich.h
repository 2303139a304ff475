// What the logistic map's parameter a lets the vector paths ask of x alone
// (maps/lorenz_avx2.cpp, Logistisch4): included inside their unnamed
// namespace (after <type_traits>).
enum class ABereich {
    sonst,           // a tiny or huge: the result's size is asked
    mittel,          // 2^-800 <= |a| <= 2^900: 2^-100 <= |x| < 2 and x != 1
    mittel_positiv,  // and a > 0: 2^-100 <= x < 2
};

inline ABereich LogistikBereich(double a) {
    const double betrag = a < 0 ? -a : a;
    if (!(betrag >= 0x1p-800 && betrag <= 0x1p900)) return ABereich::sonst;
    return a > 0 ? ABereich::mittel_positiv : ABereich::mittel;
}

// f called with a's range as a type (std::integral_constant), so that each
// range has its own instantiation of the step.
template <class F>
void MitLogistikBereich(double a, F f) {
    switch (LogistikBereich(a)) {
        case ABereich::mittel_positiv:
            return f(std::integral_constant<ABereich, ABereich::mittel_positiv>{});
        case ABereich::mittel:
            return f(std::integral_constant<ABereich, ABereich::mittel>{});
        case ABereich::sonst:
            return f(std::integral_constant<ABereich, ABereich::sonst>{});
    }
}
