// The network plan and the profile of the largest study (1500 pipes, sized): reading the
// design, the automatic tree drawing, the drawing, placing it on a page and painting it with
// QPainter as the pane does (at the fitted view and zoomed in), and the SVG text qxbatch
// writes. Painting needs a QGuiApplication: the offscreen platform unless one is set.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "drawing/plan.h"
#include "drawing/profile.h"
#include "drawing/svg.h"
#include "study/qxdoc.h"
#include "tools/study_generator.h"
#include "views/drawing_painter.h"

namespace {

// Page units and, where a benchmark paints, image pixels too; the automatic layout is given their
// ratio, 1.6.
constexpr double kPageWidth = 1600, kPageHeight = 1000;

// Makes the application at most once: a later call, or an application made elsewhere, returns
// early. The painting benchmarks call it before they open a QPainter.
void NeedGui() {
    static std::unique_ptr<QGuiApplication> app;
    if (app || QGuiApplication::instance())
        return;
    // Qt picks its platform while the application is constructed, so the variable has to be set
    // before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication goes on referring to argc and argv, so they are static to last as long as it
    // does.
    static int argc = 1;
    static char name[] = "qx_bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
}

// The largest hard study, checked and sized at its proposed elevation, with its report.
const qx::CQxDoc& SizedStudy(bool hard) {
    // One slot for each value of hard, filled at first use and kept. The benchmark library may
    // call a function several times to settle its iteration count, and only the first call pays
    // for generating and sizing.
    static std::unique_ptr<qx::CQxDoc> docs[2];
    std::unique_ptr<qx::CQxDoc>& doc = docs[hard ? 1 : 0];
    if (!doc) {
        doc = std::make_unique<qx::CQxDoc>();
        qx::tools::StudyOptions options;
        options.pipes = 1500;
        options.hard = hard;
        options.seed = 2024;
        qx::tools::FillStudy(*doc, options);
        doc->OnStudyLoaded();
        doc->NewResultsFile();
        // A study that fails its check is not sized here and is left for Design to turn down.
        if (doc->m_bDataOK)
            doc->RunSizing(doc->DefaultTankElevation());
    }
    return *doc;
}

// Reads the design for the benchmark's first argument, hard. It is called before the timed loop,
// so the cost of building the study stays out of the times. On false the run is already marked as
// skipped and the caller returns at once.
bool Design(benchmark::State& state, qx::drawing::NetworkDesign& design) {
    std::string error;
    if (!qx::drawing::ReadDesign(SizedStudy(state.range(0) != 0), design, error) || !design.sized) {
        state.SkipWithError("the generated study was not sized");
        return false;
    }
    return true;
}

void PlanDesignAndLayout(benchmark::State& state) {
    qx::drawing::NetworkDesign design;
    if (!Design(state, design))
        return;
    for (auto _ : state) {
        std::string error;
        // The document comes from the cache by now, so the time is that of reading the design and
        // laying it out.
        qx::drawing::ReadDesign(SizedStudy(state.range(0) != 0), design, error);
        benchmark::DoNotOptimize(qx::drawing::AutomaticGeometry(design, kPageWidth / kPageHeight));
    }
}

void PlanDrawing(benchmark::State& state) {
    qx::drawing::NetworkDesign design;
    if (!Design(state, design))
        return;
    // The qualified name matters: a bare PlanDrawing would find this benchmark function instead.
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::drawing::PlanDrawing(design, {}, kPageWidth, kPageHeight));
}

// Arguments: hard, zoom (1 the fitted view). What the pane does on every paint: place the
// drawing on the page, then paint it.
void PlanPaint(benchmark::State& state) {
    NeedGui();
    qx::drawing::NetworkDesign design;
    if (!Design(state, design))
        return;
    const qx::drawing::Drawing drawing =
        qx::drawing::PlanDrawing(design, {}, kPageWidth, kPageHeight);
    qx::drawing::View view = qx::drawing::FitView(drawing, kPageWidth, kPageHeight);
    view.ZoomAbout({kPageWidth / 2, kPageHeight / 2}, static_cast<double>(state.range(1)));
    QImage image(static_cast<int>(kPageWidth), static_cast<int>(kPageHeight),
                 QImage::Format_ARGB32_Premultiplied);
    size_t items = 0;
    for (auto _ : state) {
        const qx::drawing::Scene scene =
            qx::drawing::Compose(drawing, kPageWidth, kPageHeight, view);
        image.fill(Qt::white);
        QPainter painter(&image);
        qx::PaintScene(painter, scene);
        painter.end();
        // Compose drops lines, areas and marks that fall off the page, so this count tells how
        // much was painted at each zoom.
        items = scene.items.size();
    }
    state.counters["items"] = static_cast<double>(items);
}

void PlanSvg(benchmark::State& state) {
    qx::drawing::NetworkDesign design;
    if (!Design(state, design))
        return;
    const qx::drawing::Drawing drawing =
        qx::drawing::PlanDrawing(design, {}, kPageWidth, kPageHeight);
    const qx::drawing::Notes notes = qx::drawing::DesignNotes(design);
    size_t bytes = 0;
    for (auto _ : state) {
        // Fitting and composing are timed together with the writing; the drawing and its notes are
        // made once, outside the loop. The page takes the drawing's own size.
        const std::string svg = qx::drawing::WriteSvg(
            qx::drawing::Compose(drawing, drawing.width, drawing.height,
                                 qx::drawing::FitView(drawing, drawing.width, drawing.height)),
            notes);
        bytes = svg.size();
    }
    state.counters["KiB"] = static_cast<double>(bytes) / 1024;
}

void ProfilePaint(benchmark::State& state) {
    NeedGui();
    qx::drawing::NetworkDesign design;
    if (!Design(state, design))
        return;
    qx::drawing::Profile profile;
    std::string error;
    qx::drawing::BuildProfile(design, qx::drawing::DefaultProfileNode(design), profile, error);
    QImage image(static_cast<int>(kPageWidth), static_cast<int>(kPageHeight),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Unlike in PlanPaint, the drawing is rebuilt in each iteration; only the profile is kept.
        const qx::drawing::Drawing drawing =
            qx::drawing::ProfileDrawing(design, profile, kPageWidth, kPageHeight);
        image.fill(Qt::white);
        QPainter painter(&image);
        qx::PaintScene(painter,
                       qx::drawing::Compose(drawing, kPageWidth, kPageHeight, qx::drawing::View()));
        painter.end();
    }
    state.counters["points"] = static_cast<double>(profile.points.size());
}

} // namespace

// Design reads hard from range(0), so it has to stay the first argument in each registration
// below.
BENCHMARK(PlanDesignAndLayout)->ArgName("hard")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanDrawing)->ArgName("hard")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanPaint)
    ->ArgNames({"hard", "zoom"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 8})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PlanSvg)->ArgName("hard")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfilePaint)->ArgName("hard")->Arg(1)->Unit(benchmark::kMillisecond);
