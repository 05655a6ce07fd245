// Schoolbook arithmetic on 64-bit limbs.
#include "big_unsigned.h"

#include <algorithm>
#include <bit>

namespace number {

// Builds powers of five and multiplies, adds, shifts, subtracts and divides numbers in place, up
// to a long division whose quotient fits 128 bits. Zero is the empty vector, and every operation
// keeps the top limb nonzero, because bit length, equality and ordering all read the vector's size
// as the number's magnitude. Long division reads leading bits through bitsFrom, estimates one
// 64-bit quotient digit, then multiplies, subtracts and compares to correct it, leaving the
// remainder in the numerator. Subtraction and division rely on the caller for their ranges and
// don't check them.
BigUnsigned::BigUnsigned(std::uint64_t value) {
    if (value != 0) limbs_.push_back(value);
}

namespace {

constexpr std::uint64_t kFivePow27 = 7450580596923828125ULL;  // the largest below 2^64
constexpr int kLargestPowerOfFive = 4990;  // all the digits of any extended value need

}  // namespace

BigUnsigned BigUnsigned::powerOfFive(int n) {
    // 5^(27 j) for every j, built once when a far exponent first needs one.
    static const std::vector<BigUnsigned> kChunks = [] {
        std::vector<BigUnsigned> chunks{BigUnsigned(1)};
        // The last chunk is 5^4968 (j = 184), so the table alone serves exponents up to 4994.
        while (static_cast<int>(chunks.size()) * 27 <= kLargestPowerOfFive) {
            BigUnsigned next = chunks.back();
            chunks.push_back(std::move(next.multiply(kFivePow27)));
        }
        return chunks;
    }();
    BigUnsigned p;
    // For n = 60 this takes chunk 2, 5^54, and leaves 6, so the last multiplication is by 15625.
    if (n / 27 < static_cast<int>(kChunks.size())) {
        p = kChunks[static_cast<std::size_t>(n / 27)];
        n %= 27;
    } else {
        p = kChunks.back();
        n -= static_cast<int>(kChunks.size() - 1) * 27;
        // Past the table, the remaining factors are multiplied in one chunk at a time, until what
        // is left of n is below 27 and its power fits one limb.
        for (; n >= 27; n -= 27) p.multiply(kFivePow27);
    }
    std::uint64_t rest = 1;
    for (; n > 0; --n) rest *= 5;
    return p.multiply(rest);
}

void BigUnsigned::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

int BigUnsigned::bitLength() const {
    if (limbs_.empty()) return 0;
    // Counts on a nonzero top limb: limbs {0, 1} give 128 - 63 = 65 bits.
    return static_cast<int>(limbs_.size()) * 64 - std::countl_zero(limbs_.back());
}

bool BigUnsigned::anyBelow(int position) const {
    if (position <= 0) return false;
    // Position 70 checks limb 0 whole and then the low 6 bits of limb 1; the minimum keeps
    // positions beyond the top inside the vector.
    const auto whole = std::min(static_cast<std::size_t>(position / 64), limbs_.size());
    for (std::size_t i = 0; i < whole; ++i) {
        if (limbs_[i] != 0) return true;
    }
    const int bits = position % 64;
    return bits != 0 && whole < limbs_.size() && (limbs_[whole] & ((1ULL << bits) - 1)) != 0;
}

std::uint64_t BigUnsigned::word(int start) const {
    // Handled apart because a shift by 64 or more is undefined on a 64-bit word.
    if (start <= -64) return 0;
    if (start < 0) return word(0) << -start;  // bits below 0 read as zero
    const auto limb = static_cast<std::size_t>(start / 64);
    const int offset = start % 64;
    std::uint64_t bits = limb < limbs_.size() ? limbs_[limb] >> offset : 0;
    // The offset test also avoids a shift by 64 when start falls on a limb boundary.
    if (offset != 0 && limb + 1 < limbs_.size()) bits |= limbs_[limb + 1] << (64 - offset);
    return bits;
}

u128 BigUnsigned::bitsFrom(int position) const {
    return u128FromHalves(word(position + 64), word(position));
}

BigUnsigned &BigUnsigned::multiply(std::uint64_t factor) {
    u128 carry = 0;
    for (auto &limb : limbs_) {
        // Cannot overflow: (2^64 - 1)^2 plus a carry of at most 2^64 - 1 still lies below 2^128.
        const u128 product = wideProduct(limb, factor) + carry;
        limb = lowHalf(product);
        carry = product >> 64;
    }
    if (carry != 0) limbs_.push_back(lowHalf(carry));
    // A factor of 0 leaves only zero limbs, which must go for the value to read as zero.
    trim();
    return *this;
}

BigUnsigned &BigUnsigned::add(std::uint64_t addend) {
    for (auto &limb : limbs_) {
        limb += addend;
        // A sum smaller than the addend has wrapped, so 1 goes on to the next limb; otherwise
        // nothing further changes.
        if (limb >= addend) return *this;
        addend = 1;
    }
    // Reached with a carry out of the top limb, or with the whole addend when the number was zero.
    if (addend != 0) limbs_.push_back(addend);
    return *this;
}

BigUnsigned &BigUnsigned::add(const BigUnsigned &addend) {
    if (limbs_.size() < addend.limbs_.size()) limbs_.resize(addend.limbs_.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t b = i < addend.limbs_.size() ? addend.limbs_[i] : 0;
        if (b == 0 && carry == 0 && i >= addend.limbs_.size()) break;
        const u128 sum = static_cast<u128>(limbs_[i]) + b + carry;
        limbs_[i] = lowHalf(sum);
        carry = highHalf(sum);
    }
    if (carry != 0) limbs_.push_back(carry);
    return *this;
}

BigUnsigned &BigUnsigned::shiftLeft(int bits) {
    if (limbs_.empty() || bits <= 0) return *this;
    const auto whole = static_cast<std::size_t>(bits / 64);
    const int rest = bits % 64;
    // A whole-limb shift skips this, as the carry would need a shift by 64.
    if (rest != 0) {
        std::uint64_t carry = 0;
        for (auto &limb : limbs_) {
            const std::uint64_t next = limb >> (64 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0);
    return *this;
}

BigUnsigned &BigUnsigned::shiftRight(int bits) {
    if (bits <= 0) return *this;
    const auto whole = static_cast<std::size_t>(bits / 64);
    if (whole >= limbs_.size()) {
        limbs_.clear();
        return *this;
    }
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    const int rest = bits % 64;
    if (rest != 0) {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint64_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (64 - rest) : 0;
            limbs_[i] = (limbs_[i] >> rest) | high;
        }
    }
    trim();
    return *this;
}

BigUnsigned &BigUnsigned::subtract(const BigUnsigned &smaller) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t b = i < smaller.limbs_.size() ? smaller.limbs_[i] : 0;
        if (b == 0 && borrow == 0 && i >= smaller.limbs_.size()) break;
        const std::uint64_t difference = limbs_[i] - b - borrow;
        // Equal limbs with a borrow pending wrap as well: 5 - 5 - 1 gives 2^64 - 1 and borrows
        // again. This must be read before the limb is overwritten.
        borrow = (limbs_[i] < b || (limbs_[i] == b && borrow != 0)) ? 1 : 0;
        limbs_[i] = difference;
    }
    trim();
    return *this;
}

std::uint64_t BigUnsigned::divide(std::uint64_t divisor) {
    std::uint64_t remainder = 0;  // below the divisor, so each quotient fits a limb
    // From the top limb down, each remainder becomes the high half of the next dividend.
    for (std::size_t i = limbs_.size(); i-- > 0;)
        limbs_[i] = narrowQuotient(remainder, limbs_[i], divisor, remainder);
    trim();
    return remainder;
}

std::strong_ordering operator<=>(const BigUnsigned &a, const BigUnsigned &b) {
    // Size decides first, which is right only while neither number has a zero limb on top.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}

namespace {

// floor(numerator / denominator) for a quotient below 2^64, leaving the
// remainder in numerator: an estimate from the leading 64 bits of the
// denominator, at most three below the quotient, then corrected.
std::uint64_t divideOneDigit(BigUnsigned &numerator, const BigUnsigned &denominator) {
    const int length = denominator.bitLength();
    if (length <= 64) {
        const u128 n = numerator.bitsFrom(0);  // below denominator x 2^64, so it fits
        const u128 d = denominator.bitsFrom(0);
        if (d == 0) return 0;  // never: the callers divide by powers of five and by pi
        u128 remainder = 0;
        const u128 quotient = divideWithRemainder(n, d, remainder);
        numerator = BigUnsigned(lowHalf(remainder));  // below d, which fits in 64 bits
        return lowHalf(quotient);
    }
    const auto top = lowHalf(denominator.bitsFrom(length - 64));
    const u128 leading = numerator.bitsFrom(length - 64);
    // Dividing by top + 1 rounds the denominator up, so the estimate is never too large and the
    // subtraction below cannot go negative. With top all ones, top + 1 would wrap to 0; the
    // divisor is then 2^64, hence the shift.
    auto quotient = lowHalf(top == ~0ULL ? leading >> 64 : leading / (top + 1));
    BigUnsigned product = denominator;
    numerator.subtract(product.multiply(quotient));
    // In decimal with one leading digit, 95 / 19 is estimated as 9 / 2 = 4, which leaves 19, and
    // one pass corrects it to 5 with remainder 0.
    while (numerator >= denominator) {
        numerator.subtract(denominator);
        ++quotient;
    }
    return quotient;
}

}  // namespace

u128 divideToSmallQuotient(BigUnsigned &numerator, const BigUnsigned &denominator,
                           int quotientBits) {
    if (quotientBits <= 64) return divideOneDigit(numerator, denominator);
    // Two digits of 64 bits: the high one from numerator / 2^64 first.
    BigUnsigned high = numerator;
    high.shiftRight(64);
    // With at most 127 quotient bits this upper digit stays below 2^63, and high is left below the
    // denominator.
    const std::uint64_t upper = divideOneDigit(high, denominator);
    const auto lowBits = lowHalf(numerator.bitsFrom(0));
    // Remainder x 2^64 plus the low limb is below denominator x 2^64, so the second quotient fits
    // one digit too.
    numerator = std::move(high.shiftLeft(64).add(lowBits));
    const std::uint64_t lower = divideOneDigit(numerator, denominator);
    return u128FromHalves(upper, lower);
}

}  // namespace number
