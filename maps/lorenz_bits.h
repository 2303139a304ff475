// The bits of a double and back, for the Lorenz map's two paths; included
// inside their unnamed namespace (after <cstdint> and <cstring>).
inline uint64_t Bits(double x) {
    uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}
inline double AusBits(uint64_t u) {
    double x;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

constexpr double magie = 0x1.8p52;  // adding it rounds to an integer
