#pragma once
// Whole-number work of the number-types pages: the factors of a number, the smallest prime
// factor, the distinct primes read from a factor list and the primes that multiply to it.
#include <cstdint>
#include <vector>

namespace zv {

// The factors of n in ascending order; none for n below 1.
std::vector<int64_t> FactorsOf(int64_t n);

// The second divisor of n in ascending order: its smallest prime factor for n of 2 or more;
// 0 and 1 (which have no second divisor) come back as they are.
int64_t SmallestPrimeFactor(int64_t n);

// The factor list of n: entry k the SmallestPrimeFactor of the k-th factor of n (1 for the
// factor 1).
std::vector<int64_t> FactorList(int64_t n);

// The distinct-prime scan over a factor list: each entry larger than every one before it is a
// new prime (a prime p first occurs at the factor p itself). Gives the primes in ascending order.
std::vector<int64_t> DistinctPrimes(const std::vector<int64_t>& factorList);

// The primes of n, largest first, each as often as it divides n (30: 5, 3, 2; 36: 3, 3, 2, 2),
// taken from its distinct primes; none for 0 and 1.
std::vector<int64_t> PrimeCombination(int64_t n, const std::vector<int64_t>& primes);

}  // namespace zv
