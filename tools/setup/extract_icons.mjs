// Writes the icons that the content names, one a line: the name, a tab, and the SVG body of a 512 x 512 picture.
// usage: node extract_icons.mjs FOLDER... OUTPUT_FILE
import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";

const folders = process.argv.slice(2, -1);
const outputFile = process.argv.at(-1);
const { icons } = createRequire(import.meta.url)("@iconify-json/game-icons/icons.json");

const filesUnder = (folder) =>
  readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? filesUnder(join(folder, entry.name)) : [join(folder, entry.name)],
  );

const words = folders
  .flatMap(filesUnder)
  .filter((file) => file.endsWith(".xml"))
  .flatMap((file) => readFileSync(file, "utf8").match(/[a-z0-9-]+/g) ?? []);
const used = [...new Set(words)].filter((word) => Object.hasOwn(icons, word)).sort();
writeFileSync(outputFile, used.map((name) => `${name}\t${icons[name].body}\n`).join(""));
