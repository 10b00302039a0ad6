/*
 * Takes a TrueType file's bytes and returns the first problem found as text, or an empty string.
 * The face is located first, then its table directory, and the tables' offsets and lengths are
 * kept for the steps that follow. The order matters: the header step supplies the glyph count and
 * location format, and the location step proves the ranges from which outlines are then read.
 * Glyph outlines are walked recursively through composites, with point counts remembered per glyph
 * so that shared components are walked once.
 */
#include "engine/ui/internal/TrueTypeCheck.h"

#include <cstring>
#include <vector>

namespace hf {
namespace {

// Big-endian reads of a span already known to lie inside the file.
class Bytes {
public:
    // Keeps a view of the caller's bytes, which must outlive this object. The readers below do no
    // range check of their own, so a Holds or a table length test has to come first.
    Bytes(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}

    std::size_t Size() const { return _size; }
    // The offset is compared first so that the subtraction cannot wrap. With 100 bytes, offset 90
    // and length 20 fail because only 10 remain. Adding offset and length instead could overflow
    // for huge values.
    bool Holds(std::uint64_t offset, std::uint64_t length) const { return offset <= _size && length <= _size - offset; }
    std::uint8_t U8(std::size_t at) const { return _data[at]; }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(_data[at] << 8 | _data[at + 1]); }
    std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2); }
    bool Tag(std::size_t at, const char* tag) const { return std::memcmp(_data + at, tag, 4) == 0; }

private:
    const std::uint8_t* _data;
    std::size_t _size;
};

// Where a table lies, counted from the start of the file and not from the face. Once present is
// set, the whole span is known to be inside the file, so later steps compare only against length.
struct Table {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool present = false;
};

// State for one pass over one font: the steps fill the fields for each other, so each font gets a
// new object.
class Checker {
public:
    Checker(const std::uint8_t* data, std::size_t size) : _file(data, size) {}

    std::string Problem() {
        std::size_t face = 0;
        if (std::string problem = FaceOffset(face); !problem.empty()) return problem;
        if (std::string problem = Tables(face); !problem.empty()) return problem;
        using Step = std::string (Checker::*)();
        // Header must run first because the later steps size their tables by _glyphCount and
        // _longLocations. Locations must precede Glyphs, which subtracts and dereferences glyph
        // offsets without testing them again.
        const Step steps[] = {&Checker::Header, &Checker::Metrics, &Checker::CharacterMap, &Checker::Locations,
                              &Checker::Glyphs, &Checker::Kerning};
        for (Step check : steps)
            if (std::string problem = (this->*check)(); !problem.empty()) return problem;
        return {};
    }

private:
    // As the library finds the first face: a bare font at 0, or a collection's first entry.
    std::string FaceOffset(std::size_t& face) const {
        // Twelve bytes cover the tag and the table count of a bare font, so Tables can read the
        // count at face + 4 without another test.
        if (!_file.Holds(0, 12)) return "too short for a font";
        if (_file.Tag(0, "ttcf")) {
            if (!_file.Holds(0, 16)) return "the font collection's header is cut short";
            const std::uint32_t version = _file.U32(4);
            if ((version != 0x00010000 && version != 0x00020000) || static_cast<std::int32_t>(_file.U32(8)) < 1)
                return "not a font collection the game reads";
            // The offset comes from the file, so the face it names needs its own 12-byte test. A
            // collection inside a collection is refused.
            face = _file.U32(12);
            if (!_file.Holds(face, 12) || _file.Tag(face, "ttcf")) return "the collection's first font lies outside the file";
            if (!IsFontTag(face)) return "the collection's first font is not a font";
            return {};
        }
        if (!IsFontTag(0)) return "not a TrueType font";
        return {};
    }

    // Needs four readable bytes at the offset. Passing says nothing about the outline kind: an
    // OTTO font gets through here but is still refused by Tables if it lacks glyf or loca.
    bool IsFontTag(std::size_t at) const {
        return _file.U32(at) == 0x00010000 || _file.Tag(at, "true") || _file.Tag(at, "typ1") || _file.Tag(at, "OTTO") ||
               (_file.U8(at) == '1' && _file.U8(at + 1) == 0 && _file.U8(at + 2) == 0 && _file.U8(at + 3) == 0);
    }

    // Fills the table fields from the 16-byte directory entries. Entries for tables nobody wants
    // are range-checked too, so one bad entry refuses the font.
    std::string Tables(std::size_t face) {
        const std::size_t count = _file.U16(face + 4);
        if (!_file.Holds(face + 12, 16 * static_cast<std::uint64_t>(count))) return "the table directory is cut short";
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = face + 12 + 16 * i;
            const std::uint32_t offset = _file.U32(entry + 8), length = _file.U32(entry + 12);
            if (!_file.Holds(offset, length)) return "a table lies outside the file";
            // The library takes the first table of a name.
            for (auto& [name, table] : Wanted())
                if (_file.Tag(entry, name) && !table->present) *table = {offset, length, true};
        }
        // Tested before the general loop so that a font with another kind of outline gets a
        // message saying so.
        if (!_glyf.present || !_loca.present) return "it has no TrueType outlines (glyf and loca tables)";
        // Only kern may be missing; Kerning then has nothing to check.
        for (auto& [name, table] : Wanted())
            if (!table->present && table != &_kern) return std::string("it has no ") + name + " table";
        return {};
    }

    // Ties tags to the fields they fill. The pointers lead into this object, so writing through
    // them updates the Checker itself.
    std::vector<std::pair<const char*, Table*>> Wanted() {
        return {{"cmap", &_cmap}, {"head", &_head}, {"hhea", &_hhea}, {"hmtx", &_hmtx}, {"maxp", &_maxp},
                {"loca", &_loca}, {"glyf", &_glyf}, {"kern", &_kern}};
    }

    // The length tests come first because the reads below use fixed offsets: the last one in head
    // is at 50, in maxp at 4 and in hhea at 6, while Metrics reads hhea at 34.
    std::string Header() {
        if (_head.length < 54) return "the head table is cut short";
        if (_maxp.length < 6) return "the maxp table is cut short";
        if (_hhea.length < 36) return "the hhea table is cut short";
        const std::uint16_t unitsPerEm = _file.U16(_head.offset + 18);
        if (unitsPerEm < 16) return "the font's em is " + std::to_string(unitsPerEm) + " units (16 or more)";
        _longLocations = _file.U16(_head.offset + 50);
        // Only 0 (two-byte entries) and 1 (four-byte entries) pass, so the field can serve as a
        // yes or no in Location.
        if (_longLocations > 1) return "unknown glyph location format";
        _glyphCount = _file.U16(_maxp.offset + 4);
        if (_glyphCount == 0) return "the font has no glyphs";
        // Both values are widened to int before the subtraction, so even 32767 minus -32768 gives
        // 65535 and does not wrap.
        if (_file.S16(_hhea.offset + 4) - _file.S16(_hhea.offset + 6) <= 0) return "the font's ascent is not above its descent";
        return {};
    }

    // The first longMetrics glyphs take 4 bytes each and the rest 2. Five glyphs with 3 long
    // metrics need 12 + 4 = 16 bytes. The count may not exceed the glyph count, or the subtraction
    // would wrap.
    std::string Metrics() {
        const std::size_t longMetrics = _file.U16(_hhea.offset + 34);
        if (longMetrics == 0 || longMetrics > _glyphCount) return "the hhea table counts its metrics wrong";
        if (_hmtx.length < 4 * longMetrics + 2 * (_glyphCount - longMetrics)) return "the hmtx table is cut short";
        return {};
    }

    // Every subtable the library may pick (Unicode, or Microsoft BMP and full repertoire).
    std::string CharacterMap() {
        if (_cmap.length < 4) return "the cmap table is cut short";
        const std::size_t count = _file.U16(_cmap.offset + 2);
        if (_cmap.length < 4 + 8 * count) return "the cmap table is cut short";
        bool found = false;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t record = _cmap.offset + 4 + 8 * i;
            const std::uint16_t platform = _file.U16(record), encoding = _file.U16(record + 2);
            // Other platforms' records are skipped without a look at their subtables, and they do
            // not count as a Unicode map.
            if (platform != 0 && !(platform == 3 && (encoding == 1 || encoding == 10))) continue;
            const std::uint32_t at = _file.U32(record + 4);
            if (at >= _cmap.length) return "a cmap subtable lies outside the cmap table";
            // Record offsets count from the start of cmap, and the subtable may use what is left
            // of that table, not of the file.
            if (std::string problem = Subtable(_cmap.offset + at, _cmap.length - at); !problem.empty()) return problem;
            found = true;
        }
        return found ? std::string() : "it maps no Unicode characters";
    }

    // Each format is measured from its own count or length field, after a test that this field is
    // itself readable. Room is the number of bytes from the subtable's start to the end of cmap.
    std::string Subtable(std::size_t at, std::size_t room) const {
        // The need is 64-bit because a 32-bit group count times 12 would not fit in 32 bits.
        const auto shortBy = [&](std::uint64_t need) { return need > room; };
        if (shortBy(4)) return "a cmap subtable is cut short";
        switch (_file.U16(at)) {
            case 0: return shortBy(6) || _file.U16(at + 2) < 6 || shortBy(_file.U16(at + 2)) ? "a cmap subtable is cut short" : "";
            case 6: return shortBy(10) || shortBy(10 + 2ull * _file.U16(at + 8)) ? "a cmap subtable is cut short" : "";
            case 4: return SegmentMap(at, room);
            case 12:
            case 13: return shortBy(16) || shortBy(16 + 12ull * _file.U32(at + 12)) ? "a cmap subtable is cut short" : "";
            default: return "a cmap subtable of format " + std::to_string(_file.U16(at)) + " (0, 4, 6, 12 or 13 are read)";
        }
    }

    // Format 4: the library's binary search trusts the header's search fields, so they
    // must be the ones the segment count implies; a glyph array lookup must stay inside.
    std::string SegmentMap(std::size_t at, std::size_t room) const {
        if (room < 14) return "a cmap subtable is cut short";
        // The field holds twice the number of segments. The size test below is 14 header bytes, 2
        // padding bytes and four 2-byte arrays, which makes 8 bytes a segment.
        const std::size_t segments = _file.U16(at + 6) / 2;
        if (segments == 0 || room < 16 + 8 * segments) return "a cmap subtable is cut short";
        // Finds the largest power of two not above the segment count, and its exponent. For 39
        // segments that is 32 and 5, so the header must hold 64, 5 and 78 - 64 = 14.
        std::size_t searchRange = 1, selector = 0;
        while (searchRange * 2 <= segments) {
            searchRange *= 2;
            ++selector;
        }
        if (_file.U16(at + 8) != 2 * searchRange || _file.U16(at + 10) != selector ||
            _file.U16(at + 12) != 2 * segments - 2 * searchRange)
            return "a cmap subtable's search fields do not match its segment count";
        const std::size_t ends = at + 14, starts = ends + 2 * segments + 2, rangeOffsets = starts + 4 * segments;
        for (std::size_t i = 0; i < segments; ++i) {
            const std::uint16_t start = _file.U16(starts + 2 * i), end = _file.U16(ends + 2 * i);
            const std::uint16_t rangeOffset = _file.U16(rangeOffsets + 2 * i);
            // A zero range offset means the glyph array is not used. A segment with start above
            // end matches no character, and its difference would be negative in the sum below.
            if (rangeOffset == 0 || start > end) continue;
            // The range offset counts from its own position in the array. For segment 0 with
            // offset 4, start 65 and end 67, the last entry is at rangeOffsets + 4 + 4, and its
            // two bytes must still be inside.
            const std::uint64_t last = rangeOffsets + 2 * i + rangeOffset + 2ull * (end - start);
            if (last + 2 > at + room) return "a cmap segment points outside its subtable";
        }
        return {};
    }

    // Offset of a glyph within glyf. Short entries store half the offset, so a stored 50 means
    // byte 100.
    std::uint32_t Location(std::size_t glyph) const {
        return _longLocations ? _file.U32(_loca.offset + 4 * glyph) : 2u * _file.U16(_loca.offset + 2 * glyph);
    }

    // A glyph ends where the next begins, so loca has one entry more than there are glyphs: 100
    // glyphs need 202 bytes in the short form. Rising offsets capped by the glyf length keep each
    // begin and end in order and inside the file.
    std::string Locations() {
        if (_loca.length < (_glyphCount + 1) * (_longLocations ? 4u : 2u)) return "the loca table is cut short";
        for (std::size_t glyph = 0; glyph < _glyphCount; ++glyph)
            if (Location(glyph) > Location(glyph + 1) || Location(glyph + 1) > _glyf.length)
                return "glyph " + std::to_string(glyph) + " lies outside the glyf table";
        return {};
    }

    std::string Glyphs() {
        _points.assign(_glyphCount, Unvisited);
        for (std::size_t glyph = 0; glyph < _glyphCount; ++glyph)
            if (std::string problem = Glyph(glyph, 0); !problem.empty()) return problem;
        return {};
    }

    // Marks for _points, out of reach of real counts, since a glyph above MaxGlyphPoints is
    // refused before its count is stored.
    static constexpr std::size_t Unvisited = static_cast<std::size_t>(-1);
    static constexpr std::size_t Visiting = static_cast<std::size_t>(-2);

    // Points the library builds for the glyph (0 when it has no outline), in _points.
    std::string Glyph(std::size_t glyph, int depth) {
        if (_points[glyph] == Visiting) return "composite glyph " + std::to_string(glyph) + " contains itself";
        // Already measured, either by the main loop or as a component of an earlier glyph.
        if (_points[glyph] != Unvisited) return {};
        if (depth > TrueTypeCheck::MaxCompositeDepth) return "composite glyphs nest too deep";
        const std::size_t begin = _glyf.offset + Location(glyph), end = _glyf.offset + Location(glyph + 1);
        if (begin == end) {
            _points[glyph] = 0;
            return {};
        }
        // Ten bytes are the glyph header: the contour count and the bounding box. Simple and
        // Composite rely on this when they start at begin + 10.
        if (end - begin < 10) return "glyph " + std::to_string(glyph) + " is cut short";
        const int contours = _file.S16(begin);
        // Set before descending, so that a component leading back here is recognised as a cycle
        // instead of recursing on.
        _points[glyph] = Visiting;
        std::size_t points = 0;
        std::string problem = contours >= 0 ? Simple(begin, end, static_cast<std::size_t>(contours), points)
                                            : Composite(begin, end, depth, points);
        if (problem.empty() && points > TrueTypeCheck::MaxGlyphPoints) problem = "a glyph has too many points";
        // Each level adds its own prefix, so a fault in a component reads as a path, such as
        // "glyph 5: glyph 3: its outline is cut short".
        if (!problem.empty()) return "glyph " + std::to_string(glyph) + ": " + problem;
        _points[glyph] = points;
        return {};
    }

    // Walks the outline as far as its sizes go and does not read the coordinates. A glyph with
    // zero contours leaves points at 0.
    std::string Simple(std::size_t begin, std::size_t end, std::size_t contours, std::size_t& points) const {
        if (contours == 0) return {};
        std::size_t at = begin + 10;
        if (end - at < 2 * contours + 2) return "its outline is cut short";
        for (std::size_t i = 1; i < contours; ++i)
            if (_file.U16(at + 2 * i) <= _file.U16(at + 2 * i - 2)) return "its contours do not end in order";
        // The contour ends rise strictly, so the last one is the highest point index, and one more
        // is the number of points.
        const std::size_t count = 1u + _file.U16(at + 2 * contours - 2);
        at += 2 * contours;
        // The instruction length is not tested here and may carry the position past the end. The
        // flag loop tests before each read, and the final test looks at the position before it
        // subtracts.
        at += 2 + _file.U16(at);  // instructions
        // Flags as the library reads them: a repeat count applies one flag to the next points.
        std::size_t coordinates = 0, repeat = 0;
        std::uint8_t flags = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (repeat == 0) {
                if (at >= end) return "its outline is cut short";
                flags = _file.U8(at++);
                if (flags & 8) {
                    if (at >= end) return "its outline is cut short";
                    repeat = _file.U8(at++);
                }
            } else {
                --repeat;
            }
            // Each axis takes one byte when its short bit is set, none when the value repeats, and
            // otherwise two. Flags of 18 (2 + 16) give one byte for x and two for y.
            coordinates += (flags & 2) ? 1 : (flags & 16) ? 0 : 2;
            coordinates += (flags & 4) ? 1 : (flags & 32) ? 0 : 2;
        }
        if (at > end || end - at < coordinates) return "its outline is cut short";
        // Two more are counted per contour than the file stores: 8 points in 2 contours count as
        // 12.
        points = count + 2 * contours;
        return {};
    }

    // Adds up the points of all components, measuring each through Glyph first. Each round
    // consumes at least 6 bytes, so the loop ends even if the flags keep asking for more.
    std::string Composite(std::size_t begin, std::size_t end, int depth, std::size_t& points) {
        std::size_t at = begin + 10;
        for (bool more = true; more;) {
            if (end - at < 4) return "its components are cut short";
            const std::uint16_t flags = _file.U16(at);
            const std::uint16_t component = _file.U16(at + 2);
            at += 4;
            if (!(flags & 2)) return "a component is placed by matching points, which is not read";
            const std::size_t arguments = (flags & 1) ? 4 : 2;
            // The transform is one scale, two scales or a full 2x2 matrix, at 2 bytes a value.
            // Flags of 0x23 mean 4 argument bytes, no transform and another component after this
            // one.
            const std::size_t transform = (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
            if (end - at < arguments + transform) return "its components are cut short";
            at += arguments + transform;
            if (component >= _glyphCount) return "a component names no glyph";
            if (std::string problem = Glyph(component, depth + 1); !problem.empty()) return problem;
            // Glyph returned without a problem, so the entry is a real count here and not one of
            // the marks.
            points += _points[component];
            if (points > TrueTypeCheck::MaxGlyphPoints) return "it has too many points";
            more = flags & 32;
        }
        return {};
    }

    // The first kerning subtable, when it is the horizontal one the library reads.
    std::string Kerning() {
        if (!_kern.present) return {};
        if (_kern.length < 4) return "the kern table is cut short";
        if (_file.U16(_kern.offset + 2) < 1) return {};
        if (_kern.length < 18) return "the kern table is cut short";
        if (_file.U16(_kern.offset + 8) != 1) return {};
        // 18 bytes of headers, then 6 bytes a pair: 100 pairs need 618 bytes. A table with no
        // subtable, or whose first is of another kind, passes unmeasured above.
        if (_kern.length < 18 + 6ull * _file.U16(_kern.offset + 10)) return "the kern table is cut short";
        return {};
    }

    Bytes _file;
    Table _cmap, _head, _hhea, _hmtx, _maxp, _loca, _glyf, _kern;
    std::size_t _glyphCount = 0;
    std::uint16_t _longLocations = 0;
    // Points per glyph, or one of the two marks while the count is not known.
    std::vector<std::size_t> _points;
};

} // namespace

// Null is refused whatever the size. The bytes are only read during the call, and no state carries
// over to the next font.
std::string TrueTypeCheck::Problem(const std::uint8_t* data, std::size_t size) {
    if (!data) return "no font data";
    return Checker(data, size).Problem();
}

} // namespace hf
