/*
 * Trial division up to the square root finds divisors in pairs; FactorList reduces each to its
 * smallest prime, DistinctPrimes filters that list, and PrimeCombination divides n by the primes
 * found.
 */
#include "topics/numbers/NumberFactors.h"

#include <algorithm>

namespace zv {

std::vector<int64_t> FactorsOf(int64_t n) {
  std::vector<int64_t> low, high;
  for (int64_t i = 1; i * i <= n; ++i) {
    if (n % i != 0) continue;
    low.push_back(i);
    // A square root is its own partner, so 36 lists 6 once.
    if (i != n / i) high.push_back(n / i);
  }
  // The partners were gathered in descending order: 12 gives 1, 2, 3 and 12, 6, 4, hence the
  // reversal.
  low.insert(low.end(), high.rbegin(), high.rend());
  return low;
}

int64_t SmallestPrimeFactor(int64_t n) {
  if (n < 2) return n;
  for (int64_t j = 2; j * j <= n; ++j)
    if (n % j == 0) return j;
  return n;
}

std::vector<int64_t> FactorList(int64_t n) {
  std::vector<int64_t> list = FactorsOf(n);
  std::transform(list.begin(), list.end(), list.begin(), SmallestPrimeFactor);
  return list;
}

std::vector<int64_t> DistinctPrimes(const std::vector<int64_t>& factorList) {
  std::vector<int64_t> primes;
  int64_t largest = 0;
  // Entry 0 belongs to the factor 1, which is no prime.
  for (std::size_t h = 1; h < factorList.size(); ++h) {
    if (factorList[h] <= largest) continue;
    largest = factorList[h];
    primes.push_back(largest);
  }
  return primes;
}

std::vector<int64_t> PrimeCombination(int64_t n, const std::vector<int64_t>& primes) {
  std::vector<int64_t> combination;
  int64_t product = 1, rest = n;
  std::size_t c = primes.size();
  while (product != n && c > 0) {
    const int64_t p = primes[c - 1];
    // A 0 would divide by zero and a 1 would loop forever.
    if (p < 2 || rest % p != 0) {
      --c;
      continue;
    }
    rest /= p;
    product *= p;
    combination.push_back(p);
  }
  return combination;
}

}  // namespace zv
