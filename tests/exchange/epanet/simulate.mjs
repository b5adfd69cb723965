// Simulates an EPANET input file with the EPANET 2.2 engine of epanet-js and prints, for
// every node, its ID and hydraulic head, one node a line: "ID HEAD". Exit status 0 solved,
// 1 EPANET refused the file or failed to solve it (its message on standard error), 2 wrong
// arguments.
//
//     node simulate.mjs NETWORK.inp
import { readFileSync } from "node:fs";
import { Project, NodeProperty, CountType } from "epanet-js";
import { Workspace } from "epanet-js/slim";
import { EpanetEngine } from "epanet-js/engines/v2.2";

if (process.argv.length !== 3) {
  process.stderr.write("usage: node simulate.mjs NETWORK.inp\n");
  process.exit(2);
}

// The engine's WebAssembly is handed over as bytes: Node's fetch does not read file URLs.
const wasmBinary = readFileSync(
  new URL("./node_modules/epanet-js/dist/engines/v2.2/EpanetEngine.wasm", import.meta.url),
);
const ws = new Workspace();
await ws.loadModuleVersion(() => EpanetEngine({ wasmBinary }));
const model = new Project(ws);
ws.writeFile("network.inp", readFileSync(process.argv[2]));
try {
  model.open("network.inp", "network.rpt", "");
  model.solveH();
  const lines = [];
  const nodes = model.getCount(CountType.NodeCount);
  for (let i = 1; i <= nodes; ++i)
    lines.push(`${model.getNodeId(i)} ${model.getNodeValue(i, NodeProperty.Head).toPrecision(12)}`);
  process.stdout.write(`version ${ws.version}\n` + lines.join("\n") + "\n");
  model.close();
} catch (e) {
  process.stderr.write(`EPANET: ${e.message}\n`);
  try {
    process.stderr.write(ws.readFile("network.rpt"));
  } catch {}
  process.exit(1);
}
