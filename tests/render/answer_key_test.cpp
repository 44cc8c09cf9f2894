// The answer key: the answers it shows are the strip's, sheet by sheet and
// form by form; its pages hold as many sheets as fit, inside the margins,
// and nothing on them overlaps.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/answer_key.h"
#include "render/answer_strip.h"
#include "render/overlap.h"
#include "render/paper_image.h"
#include "render/sheet_label.h"
#include "support/render_support.h"
#include "types/generation.h"

namespace numoria {
namespace {

using namespace numoria::test;

struct Paper {
  const char* name;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
};
constexpr Paper kPapers[] = {
    {"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
    {"JIS B5 portrait", QPageSize::JisB5, QPageLayout::Portrait},
    {"JIS B5 landscape", QPageSize::JisB5, QPageLayout::Landscape},
    {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait},
    {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape},
};

// The metrics a print run computes for the paper with 10-point margins.
PageMetrics MetricsOf(const Paper& paper) {
  return SetupMetrics({QPageLayout(QPageSize(paper.size), paper.orientation, QMarginsF(10, 10, 10, 10)), 0, 0, {}});
}

// What a drawing shows, in order: each picture once per rectangle it is
// stamped into (by name), and "line" for every line drawn.
std::vector<std::string> Shown(const std::vector<CanvasOp>& ops) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const CanvasOp& op = ops[i];
    if (op.Op == CanvasOp::Kind::Stretch) {
      if (i > 0 && ops[i - 1].Op == CanvasOp::Kind::Stretch && ops[i - 1].Glyph == op.Glyph &&
          ops[i - 1].Rect == op.Rect)
        continue;
      out.push_back(GlyphStore::ResourceName(op.Glyph));
    } else if (op.Op == CanvasOp::Kind::LineTo) {
      out.push_back("line");
    }
  }
  return out;
}

class AnswerKey : public ::testing::Test {
 protected:
  static constexpr std::int32_t kSet = 482913;

  void SetUp() override {
    SeededRandom own(1);
    auto store = std::make_unique<ProblemStore>(own);
    DealSet(*store, kSet);
    table_ = store->Sheets();
  }

  std::vector<CanvasOp> DrawPage(const PageMetrics& m, int first, int last, int page) {
    RecordingCanvas canvas;
    DrawAnswerKeyPage(canvas, glyphs_.Tables(), m, table_, kSet, first, last, page);
    return canvas.Ops();
  }

  // What the key should show for sheets first..last, page after page: for
  // each sheet a rule (except at the top of a page), its label, and its
  // fourteen answers just as the sheet's own strip shows them.
  std::vector<std::string> Expected(const PageMetrics& m, int first, int last) {
    std::vector<std::string> out;
    const int per_page = AnswerKeySheetsPerPage(m);
    for (int s = first; s <= last; ++s) {
      if ((s - first) % per_page != 0) out.push_back("line");
      for (GlyphId g : SheetLabelGlyphs(kSet, s + 1)) out.push_back(GlyphStore::ResourceName(g));
      RecordingCanvas strip;
      Renderer r(strip, glyphs_.Tables(), m);
      DrawAnswerStrip(r, table_[static_cast<std::size_t>(s)]);
      const std::vector<std::string> answers = Shown(strip.Ops());
      out.insert(out.end(), answers.begin(), answers.end());
    }
    return out;
  }

  FakeGlyphs glyphs_;
  SheetTable table_{};
};

TEST_F(AnswerKey, ShowsEachSheetsLabelAndTheStripsAnswers) {
  struct Range {
    int first, last;
  };
  for (const Paper& paper : {kPapers[0], kPapers[5]}) {
    for (const Range range : {Range{0, kSheets - 1}, Range{5, 20}, Range{35, 35}}) {
      SCOPED_TRACE(testing::Message() << paper.name << ", sheets " << range.first + 1 << " to " << range.last + 1);
      const PageMetrics m = MetricsOf(paper);
      const int pages = AnswerKeyPages(m, range.last - range.first + 1);
      std::vector<std::string> shown;
      for (int page = 0; page < pages; ++page) {
        const std::vector<std::string> on_page = Shown(DrawPage(m, range.first, range.last, page));
        EXPECT_FALSE(on_page.empty()) << "page " << page;
        shown.insert(shown.end(), on_page.begin(), on_page.end());
      }
      EXPECT_EQ(shown, Expected(m, range.first, range.last));
      EXPECT_TRUE(DrawPage(m, range.first, range.last, pages).empty()) << "a page past the key";
    }
  }
}

// On every paper: the page count holds the 36 sheets with no page to spare;
// every mark of every page lies inside the margins and none overlaps
// another; a full page has no room for one more sheet.
TEST_F(AnswerKey, PagesHoldWhatFitsInsideTheMargins) {
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.name);
    const PageMetrics m = MetricsOf(paper);
    const int per_page = AnswerKeySheetsPerPage(m);
    ASSERT_GE(per_page, 3);
    const int pages = AnswerKeyPages(m, kSheets);
    EXPECT_GE(pages * per_page, kSheets);
    EXPECT_LT((pages - 1) * per_page, kSheets);
    EXPECT_EQ(AnswerKeyPages(m, 0), 0);
    EXPECT_EQ(AnswerKeyPages(m, 1), 1);
    EXPECT_EQ(AnswerKeyPages(m, per_page), 1);
    EXPECT_EQ(AnswerKeyPages(m, per_page + 1), 2);

    for (int page = 0; page < pages; ++page) {
      SCOPED_TRACE(page);
      const std::vector<SheetMark> marks = CollectMarks(DrawPage(m, 0, kSheets - 1, page));
      DeviceRect around = marks.front().Bounds;
      // The rule between two sheets is a line across the page; each sheet's
      // label begins with the first picture of the page or after a rule.
      const auto is_rule = [&](const SheetMark& mark) {
        return mark.Shape == SheetMark::Kind::Line &&
               mark.Bounds.Right - mark.Bounds.Left == m.PageWidth - 2 * m.Margin;
      };
      std::vector<std::int32_t> label_tops;
      for (std::size_t i = 0; i < marks.size(); ++i) {
        const DeviceRect& b = marks[i].Bounds;
        around = {std::min(around.Left, b.Left), std::min(around.Top, b.Top), std::max(around.Right, b.Right),
                  std::max(around.Bottom, b.Bottom)};
        if (i == 0 || is_rule(marks[i - 1])) label_tops.push_back(b.Top);
      }
      EXPECT_GE(around.Left, m.Margin);
      EXPECT_GE(around.Top, m.Margin);
      EXPECT_LE(around.Right, m.PageWidth - m.Margin);
      EXPECT_LE(around.Bottom, m.PageHeight - m.Margin);
      EXPECT_EQ(FindOverlaps(marks).size(), 0u);

      const int on_page = std::min(per_page, kSheets - page * per_page);
      ASSERT_EQ(label_tops.size(), static_cast<std::size_t>(on_page));
      if (on_page == per_page && on_page > 1) {
        const std::int32_t step = label_tops[1] - label_tops[0];
        EXPECT_GT(around.Bottom + step, m.PageHeight - m.Margin) << "another sheet would have fitted";
      }
    }
  }
}

}  // namespace
}  // namespace numoria
