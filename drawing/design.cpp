/*
 * Turns a study document into a plain network model for drawing. ReadDesign takes the catalogue
 * first, which also yields the map from catalogue rows to legend places, then the tree, which
 * fixes node places, parents and distances, and last the sizing, which needs both. A study without
 * a valid tree is an error, while a missing or unusable sizing still leaves the bare network to
 * draw.
 */
#include "drawing/design.h"

#include <algorithm>

#include "engine/check/tank_links.h"
#include "study/pipe_kinds.h"
#include "study/qxdoc.h"

namespace qx::drawing {

namespace {

// The tree from the tank: every node with its parent, its pipe towards the tank and its
// distance along the pipes; every pipe with its ends' places.
bool ReadTree(const CQxDoc7& doc, NetworkDesign& d, std::string& error) {
    const size_t pipes = doc.m_tubes.size();
    // A tree of 3 pipes has 4 nodes, and node 1 must come first as the root. The size test stands
    // before front(), which therefore never meets an empty list.
    if (pipes == 0 || doc.m_nodeList.size() != pipes + 1 || doc.m_nodeList.front() != 1) {
        error = "the study has no network to draw: its pipe table is missing or has errors";
        return false;
    }
    const TankLinks links(doc.m_tubes, doc.m_nodeList);
    d.nodes.resize(doc.m_nodeList.size());
    for (size_t i = 0; i < doc.m_nodeList.size(); ++i) {
        DesignNode& n = d.nodes[i];
        n.number = doc.m_nodeList[i];
        if (const std::string* id = doc.m_names.NodeId(n.number))
            n.id = *id;
        if (!d.place.emplace(n.number, static_cast<int>(i)).second) {
            error = "the study's node list repeats a node: check it again";
            return false;
        }
        if (i == 0)
            continue;
        const int k = links.PipeAt(static_cast<int>(i));
        if (k < 0) {
            error = "the study's pipes and node list disagree: check it again";
            return false;
        }
        const tagTube& t = doc.m_tubes[static_cast<size_t>(k)];
        n.upstreamPipe = k;
        n.parent = d.Place(t.firstNode == n.number ? t.secondNode : t.firstNode);
        // Adds to the parent's total, so the node list must put a parent before its children: 100
        // m to the parent and a 50 m pipe give 150 m.
        n.distance = d.nodes[static_cast<size_t>(n.parent)].distance + t.length;
        // A node without a record still gets its place in the tree, but ReadSized refuses a design
        // if such a node is not the tank.
        if (const auto record = doc.m_nodes.find(n.number); record != doc.m_nodes.end()) {
            const tagNode& r = record->second;
            n.known = true;
            n.ground = r.ground;
            n.minLevel = r.minPressure;
            n.demand = r.demand;
            n.constraint = r.constraint != 0;
        }
    }
    d.pipes.resize(pipes);
    for (size_t k = 0; k < pipes; ++k) {
        const tagTube& t = doc.m_tubes[k];
        DesignPipe& p = d.pipes[k];
        p.row = static_cast<int>(k + 1);
        if (const std::string* id = doc.m_names.PipeId(t.firstNode, t.secondNode, p.row))
            p.id = *id;
        p.firstNode = t.firstNode;
        p.secondNode = t.secondNode;
        p.length = t.length;
        p.flow = t.flow;
        p.first = d.Place(t.firstNode);
        p.second = d.Place(t.secondNode);
        if (p.first < 0 || p.second < 0) {
            error = "the study's pipes and node list disagree: check it again";
            return false;
        }
        // True when pipe k leads from its second node back to the tank. With node 1 as the root, a
        // pipe entered as 1 to 2 gives true and one entered as 2 to 1 gives false.
        p.firstUpstream =
            d.nodes[static_cast<size_t>(p.second)].upstreamPipe == static_cast<int>(k);
    }
    // Place gives 0 for the tank and -1 for an unknown number; neither may be marked as an end.
    if (doc.m_bDataOK)
        for (const int32_t e : doc.m_ends)
            if (const int i = d.Place(e); i > 0)
                d.nodes[static_cast<size_t>(i)].end = true;
    return true;
}

// The catalogue in the order the legend lists it; rowPlace: each catalogue row's place there.
void ReadCatalogue(const std::vector<tagDiam>& rows, NetworkDesign& d, std::vector<int>& rowPlace) {
    const bool classes = HasClasses(rows);
    std::vector<size_t> order = RowsBySizeAndClass(rows);
    if (!classes)
        std::stable_sort(order.begin(), order.end(), [&rows](size_t a, size_t b) {
            return rows[a].diameter < rows[b].diameter;
        });
    d.classes = classes;
    // The inverse of order: without classes, diameters 0.2, 0.1, 0.15 are listed as rows 1, 2, 0,
    // so rowPlace becomes 2, 0, 1.
    rowPlace.assign(rows.size(), -1);
    for (const size_t row : order) {
        const tagDiam& r = rows[row];
        rowPlace[row] = static_cast<int>(d.catalogue.size());
        d.catalogue.push_back(
            {r.diameter, classes ? SizeAndClassText(r) : MillimetreText(r.diameter)});
    }
}

// The place in the catalogue of a segment's row; of a segment without a row of that diameter,
// the first pipe of its diameter, or -1.
int PlaceOf(const sizing::DesignSegment& s, const std::vector<int>& rowPlace,
            const std::vector<CataloguePipe>& catalogue) {
    const size_t row = static_cast<size_t>(s.catalogueRow);
    // The row counts only if its diameter equals the segment's exactly; otherwise the name shown
    // could belong to another size.
    if (s.catalogueRow >= 0 && row < rowPlace.size() &&
        catalogue[static_cast<size_t>(rowPlace[row])].diameter == s.diameter)
        return rowPlace[row];
    const auto at = std::find_if(catalogue.begin(), catalogue.end(),
                                 [&s](const CataloguePipe& c) { return c.diameter == s.diameter; });
    return at == catalogue.end() ? -1 : static_cast<int>(at - catalogue.begin());
}

// Every pipe's parts as the report shows them, from its first node to its second, its loss
// and every node's grade line, from the design.
bool ReadSized(const sizing::Design& sized, const std::vector<int>& rowPlace, NetworkDesign& d) {
    // Pipes are matched by index, so the counts must agree. A false return further down can leave
    // parts and heads half filled, which ReadDesign then clears.
    if (sized.pipes.size() != d.pipes.size() || d.nodes.size() < 2)
        return false;
    for (size_t k = 0; k < d.pipes.size(); ++k) {
        DesignPipe& p = d.pipes[k];
        const sizing::DesignPipe& pipe = sized.pipes[k];
        p.loss = pipe.Loss();
        for (const sizing::DesignSegment& s : pipe.AlongPipe(pipe.ShownSegments())) {
            DesignPart part;
            part.diameterIndex = PlaceOf(s, rowPlace, d.catalogue);
            part.diameter = s.diameter;
            part.length = s.length;
            part.velocity = s.velocity;
            part.unitLoss = s.unitLoss;
            p.parts.push_back(part);
        }
        if (p.parts.empty())
            return false;
    }
    d.nodes[0].head = sized.elevation;
    for (size_t i = 1; i < d.nodes.size(); ++i) {
        const sizing::DesignNode* n = sized.Node(d.nodes[i].number);
        if (!n || !d.nodes[i].known)
            return false;
        d.nodes[i].head = n->head;
    }
    d.elevation = sized.elevation;
    d.cost = sized.cost;
    return true;
}

} // namespace

std::vector<int> NetworkDesign::PathTo(int32_t node) const {
    std::vector<int> path;
    // Climbs from the node until the root's parent of -1, then turns the list round: 3, 1, 0
    // becomes 0, 1, 3. The size limit ends the climb should the parents form a loop.
    for (int i = Place(node); i >= 0 && path.size() <= nodes.size();
         i = nodes[static_cast<size_t>(i)].parent)
        path.push_back(i);
    std::reverse(path.begin(), path.end());
    return path;
}

std::string NetworkDesign::PipeName(int index, double diameter) const {
    return index >= 0 && static_cast<size_t>(index) < catalogue.size()
               ? catalogue[static_cast<size_t>(index)].name
               : MillimetreText(diameter);
}

std::string IdBeside(int number, const std::string& id) {
    return id.empty() || id == std::to_string(number) ? std::string() : " (" + id + ")";
}

std::string DesignNode::Label() const {
    return std::to_string(number) + IdBeside(number, id);
}

bool ReadDesign(const CQxDoc7& doc, NetworkDesign& design, std::string& error) {
    // The readers append to the model, so leftovers would double the catalogue and old places
    // would look like repeated nodes.
    design = NetworkDesign();
    NetworkDesign& d = design;
    d.probabilistic = doc.IsProbabilistic();
    std::vector<int> rowPlace;
    ReadCatalogue(doc.m_diameters, d, rowPlace);
    if (!ReadTree(doc, d, error)) {
        design = NetworkDesign();
        return false;
    }
    if (const sizing::Design* sized = doc.CurrentDesign();
        sized && ReadSized(*sized, rowPlace, d)) {
        d.sized = true;
        for (DesignNode& n : d.nodes) {
            if (&n == &d.nodes.front())
                continue;
            // With a minimum of 50 m, an end at 50.0005 m binds and one at 50.002 m does not; an
            // intermediate node at 49.96 m passes and one at 49.94 m counts as below.
            n.binding = n.end && n.Margin() <= kBindingTolerance;
            n.belowMinimum = !n.end && n.Margin() < -kShortfall;
        }
        return true;
    }
    // The network alone.
    for (DesignPipe& p : d.pipes) {
        // ReadSized may have stopped halfway, so its traces are removed; sized stays false and the
        // call still succeeds.
        p.parts.clear();
        p.loss = 0;
    }
    for (DesignNode& n : d.nodes)
        n.head = 0;
    d.elevation = 0;
    d.cost = 0;
    return true;
}

} // namespace qx::drawing
