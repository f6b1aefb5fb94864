#!/usr/bin/env python3
"""The --json of every trace and of curve against its schema in cli/trace/schemas/,
for a table of inputs: each document validates, and each schema is valid itself."""

import json
import os
import subprocess
import sys
import tempfile

import jsonschema

cli, schemas = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp()
failures = 0


def path(name, content=None):
    file = os.path.join(work, name)
    if content is not None:
        with open(file, "wb") as f:
            f.write(content)
    return file


def run(*args):
    return subprocess.run([cli, *args], capture_output=True, env=dict(os.environ, VELANTRIX_DRIVE_C=work))


keys200 = path("keys200", run("keygen", "--seed", "7").stdout)
keys23 = path("keys23", b"Gx=3\nGy=10\nk=3\na=1\nb=1\nKx=5\nKy=4\np=23\n")
message = path("message", b"z" * 45)
encrypted = path("message.enc")
run("encrypt-file", keys200, message, encrypted, "--seed", "5")
small = path("small.enc", bytes.fromhex(json.loads(run("trace", "encrypt-file", keys23, message, "--seed", "1",
                                                         "--json").stdout)["output"]))
zeros = path("zeros", b"\0" * 5_000_000)
empty = path("empty", b"")

# (schema, arguments): the usual case, the edges a script meets (no value, O,
# small p, damaged files, drawn seeds).
cases = [
    ("trace-standard-test", ["trace", "standard-test", "--seed", "0"]),
    ("trace-standard-test", ["trace", "standard-test", "--seed", "4294967295"]),
    ("trace-standard-test", ["trace", "standard-test"]),
    ("trace-mul", ["trace", "mul", "23", "1", "3", "10", "3"]),
    ("trace-mul", ["trace", "mul", "23", "1", "3", "10", "3", "--summary", "--textbook"]),
    ("trace-mul", ["trace", "mul", "23", "1", "4", "0", "1", "--textbook"]),
    ("trace-mul", ["trace", "mul", "23", "1", "3", "10", "28", "--textbook"]),
    ("trace-mul", ["trace", "mul", "97", "2", "3", "6", "0", "--textbook"]),
    ("trace-mul", ["trace", "mul", "97", "2", "3", "6", "2923003274661805836407369665432566039311865085953"]),
    ("trace-encrypt-file", ["trace", "encrypt-file", keys200, message, "--seed", "5"]),
    ("trace-encrypt-file", ["trace", "encrypt-file", keys200, empty]),
    ("trace-encrypt-file", ["trace", "encrypt-file", keys23, message, "--seed", "1"]),
    ("trace-decrypt-file", ["trace", "decrypt-file", keys200, encrypted]),
    ("trace-decrypt-file", ["trace", "decrypt-file", keys200, empty]),
    ("trace-decrypt-file", ["trace", "decrypt-file", keys200, zeros]),
    ("trace-decrypt-file", ["trace", "decrypt-file", keys200, message]),
    ("trace-decrypt-file", ["trace", "decrypt-file", keys23, small]),
    ("curve", ["curve", "23", "1", "1"]),
    ("curve", ["curve", "23", "0", "0", "--point", "1", "1"]),
    ("curve", ["curve", "23", "1", "1", "--point", "O", "--add", "3", "10", "3", "10"]),
    ("curve", ["curve", "23", "1", "1", "--add", "O", "3", "10", "--multiples", "3", "10"]),
    ("curve", ["curve", "23", "1", "1", "--add", "3", "10", "3", "13"]),
    ("curve", ["curve", "23", "1", "1", "--point", "3", "11"]),
]

validators = {}
for name in sorted({schema for schema, _ in cases}):
    with open(os.path.join(schemas, name + ".schema.json")) as f:
        schema = json.load(f)
    jsonschema.Draft7Validator.check_schema(schema)
    validators[name] = jsonschema.Draft7Validator(schema)

for name, args in cases:
    result = run(*args, "--json")
    try:
        document = json.loads(result.stdout)
    except ValueError as e:
        print(f"FAIL: {' '.join(args)}: not JSON ({e}): {result.stderr.decode()}")
        failures += 1
        continue
    errors = list(validators[name].iter_errors(document))
    for error in errors:
        print(f"FAIL: {' '.join(args)}: {'/'.join(map(str, error.absolute_path))}: {error.message}")
    failures += len(errors) > 0

subprocess.run(["rm", "-rf", work])
if failures == 0:
    print(f"{len(cases)} documents valid")
sys.exit(1 if failures else 0)
