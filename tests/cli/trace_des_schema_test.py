"""trace des --json against cli/trace/schemas/trace-des.schema.json.

Usage: python3 trace_des_schema_test.py VELANTRIX_CLI SCHEMA

Every document of a table of inputs (the triple mode both ways, a short key,
one pass, the short form, textbook DES) must validate; documents a grading
script would be misled by (a missing step, a wrong count, a cell that is not a
cell, a summary with a round's insides, another format) must not.
"""

import copy
import json
import subprocess
import sys

import jsonschema

KEY16 = "61626364656667683132333435363738"
CASES = [
    [KEY16, "68656c6c6f"],
    [KEY16, "0f0903340e1b0446", "--decrypt"],
    ["0102", "ffffffffffffffff"],
    ["6162636465666768", "68656c6c6f", "--single"],
    ["6162636465666768", "cf240b587fac1b24", "--single", "--decrypt"],
    [KEY16, "68656c6c6f", "--summary"],
    ["0102", "00", "--single", "--decrypt", "--summary"],
    ["133457799bbcdff1", "0123456789abcdef", "--standard"],
    ["133457799bbcdff1", "85e813540f0ab405", "--standard", "--decrypt"],
    ["0e329232ea6d0d73", "8787878787878787", "--standard", "--summary"],
]


def broken(full, summary):
    """(what, document) pairs the schema must refuse."""
    def changed(document, change):
        document = copy.deepcopy(document)
        change(document)
        return document

    first_round = lambda d: d["passes"][0]["rounds"][0]
    return [
        ("no format", changed(full, lambda d: d.pop("format"))),
        ("another format", changed(full, lambda d: d.update(format=2))),
        ("no key schedule", changed(full, lambda d: d.pop("key_schedules"))),
        ("seven S-boxes", changed(full, lambda d: first_round(d)["sboxes"].pop())),
        ("a row of 4", changed(full, lambda d: first_round(d)["sboxes"][0].update(row=4))),
        ("a cell of 2", changed(full, lambda d: first_round(d)["sboxes"][0].update(input="012010"))),
        ("47 cells after E", changed(full, lambda d: first_round(d)["expanded"].update(
            cells=first_round(d)["expanded"]["cells"][1:]))),
        ("upper-case hex", changed(full, lambda d: d.update(result=d["result"].upper()))),
        ("fifteen rounds", changed(full, lambda d: d["passes"][0]["rounds"].pop())),
        ("a shift of 3", changed(full, lambda d: d["key_schedules"][0]["shifts"][0].update(shift=3))),
        ("a field of its own", changed(full, lambda d: d.update(extra=1))),
        ("a summary round with its insides", changed(summary, lambda d: d["passes"][0]["rounds"][0].update(
            first_round(full)))),
        ("a summary with key schedules", changed(summary, lambda d: d.update(key_schedules=full["key_schedules"]))),
    ]


def main():
    cli, schema_path = sys.argv[1], sys.argv[2]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema)

    failures = 0
    documents = {}
    for args in CASES:
        run = subprocess.run([cli, "trace", "des", *args, "--json"], capture_output=True, text=True, check=False)
        if run.returncode != 0:
            print(f"FAIL: trace des {' '.join(args)} exited {run.returncode}: {run.stderr}", file=sys.stderr)
            failures += 1
            continue
        document = json.loads(run.stdout)
        documents[tuple(args)] = document
        for error in validator.iter_errors(document):
            print(f"FAIL: trace des {' '.join(args)}: {error.json_path}: {error.message}", file=sys.stderr)
            failures += 1

    full = documents[tuple(CASES[0])]
    summary = documents[tuple(CASES[5])]
    for what, document in broken(full, summary):
        if validator.is_valid(document):
            print(f"FAIL: the schema takes a document with {what}", file=sys.stderr)
            failures += 1

    if failures:
        return 1
    print(f"{len(documents)} documents valid, {len(broken(full, summary))} broken ones refused")
    return 0


if __name__ == "__main__":
    sys.exit(main())
