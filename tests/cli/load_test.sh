#!/usr/bin/env bash
# Runs `tandrel-calc drive` with a load and `tandrel-calc design` as processes and checks their
# stdout, stderr and exit status.
# Usage: load_test.sh --list | load_test.sh CASE [EMULATOR...] PROGRAM
set -uo pipefail

cases=(drive_power drive_torque_width drive_options drive_t10 tooth_force_file design_example
  design_refusals design_belts design_options design_help table_control_bytes
  hostile_values remedies_taken header_line tension_card chinese)
# Under Wine: the user's files read through the wide-character functions (missing, huge,
# malformed), and the load's figures, which no recorded golden case holds, as the Windows
# program prints them at ordinary and extreme values.
windows_cases=(tooth_force_file drive_power design_example hostile_values remedies_taken)
case ${1:-} in
  --list) echo "${cases[@]}"; exit 0 ;;
  --list-windows) echo "${windows_cases[@]}"; exit 0 ;;
esac
case_name=$1
shift
program=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 2
T=$'\t'
failed=0

# shellcheck source=expect.sh
source "$(dirname "$0")/expect.sh"

# 0.75 kW at 1400 rpm on a T5 pulley of 20 teeth driving 50, belt of 175 (tests/load: by hand,
# Ft 450 N, 9 teeth in mesh). An open-length belt counts all 9: 32.85 mm needed, so 50 mm:
# 684.9 N, margin 52.2 %. A welded endless one (the default) counts 6: 10·450/(15.22·6) =
# 49.28 mm, still 50 mm: 15.22·6·5 = 456.6 N, margin 1.5 %; its cords carry half of 1800 N,
# 900 N, against 450 + 225 + 0.105·2.33² = 675.6 N.
t5_175="175${T}875.000${T}349.184${T}172.16${T}9"
load_175="9${T}15.22${T}450.0${T}32.85${T}50${T}-${T}684.9${T}52.2${T}ok${T}225.0${T}448.9${T}2.33${T}348.37${T}66.4"
endless_175="6${T}15.22${T}450.0${T}49.28${T}50${T}-${T}456.6${T}1.5${T}ok${T}225.0${T}448.9${T}2.33${T}348.37${T}66.4"

case $case_name in
  drive_power)
    run=("${program[@]}" drive)
    expect 0 "$t5_175$T$endless_175"$'\n' '' --tsv --belt 175 --power 0.75 --rpm 1400 T5 20 50
    expect 0 "$t5_175$T$endless_175"$'\n' '' --tsv --belt 175 --power 0.75 --rpm 1400 T5 20 50 \
      --belt-type endless
    expect 0 "$t5_175$T$load_175"$'\n' '' --tsv --belt 175 --power 0.75 --rpm 1400 T5 20 50 \
      --belt-type open
    expect 2 '' "--belt-type 'welded' is not a belt type: give endless" --belt 175 --power 0.75 \
      --rpm 1400 --belt-type welded T5 20 50
    # The same drive without the load options: its rows as before.
    expect 0 "$t5_175"$'\n' '' --tsv --belt 175 T5 20 50
    expect 0 "T5 belt on pulleys of 20 and 50 teeth; wrap and teeth in mesh on the 20-tooth pulley:
Load: 0.75 kW at 1400 rpm = 5.116 N·m on the 20-tooth pulley; service factor 1.4 (default), design torque 7.162 N·m.
Table: ELATECH polyurethane belts catalogue (type M, steel cords), T5; tooth force at the 20-tooth pulley's speed, ze its teeth in mesh (at most 6 on a welded endless belt, its cords carrying 50 % of the table's limit); Fv the static pretension per strand (Ft/2).
belt teeth  length mm  centre mm  wrap °  teeth in mesh  ze  Fspez N/cm   Ft N  need mm  width mm  face mm  capacity N  margin %  cords   Fv N  shaft N  v m/s  span mm  span Hz
       175    875.000    349.184  172.16              9   6       15.22  450.0    49.28        50        -       456.6       1.5     ok  225.0    448.9   2.33   348.37     66.4
" '' --belt 175 --power 0.75 --rpm 1400 T5 20 50
    ;;
  drive_torque_width)
    run=("${program[@]}" drive)
    # A width that does not carry: shown, with a warning; a width that is not standard: refused.
    # (Open length, the numbers of the method above.)
    expect 0 "$t5_175$T"'9	15.22	450.0	32.85	10	15	137.0	-69.6	over	225.0	448.9	2.33	348.37	148.6'$'\n' \
      'does not carry the pull of 450.0 N' \
      --tsv --belt 175 --torque 5.115693922 --rpm 1400 --belt-width 10 T5 20 50 --belt-type open
    expect 2 '' 'give 10, 16, 25, 32, 50, 75 or 100' --belt 175 --power 0.75 --rpm 1400 \
      --belt-width 12 T5 20 50
    # No width carries: the widest shown, the warning says so.
    expect 0 "$t5_175$T"'9	15.22	4398.2	321.09	100	-	1369.8	-68.9	over	2199.1	4387.9	2.33	348.37	146.9'$'\n' \
      'no T5 width of the ELATECH table carries' --tsv --belt 175 --torque 50 --rpm 1400 T5 20 50 \
      --belt-type open
    # Above the table's speeds: refused unless asked for; then its line continued, with a warning.
    expect 1 '' 'above the last row of the ELATECH table: give --extrapolate' --tsv --belt 175 \
      --torque 0.03 --rpm 12000 T5 20 50
    expect 0 "$(printf '%s' "$t5_175")"$'\t9\t7.72\t2.6\t0.38\t10\t15\t69.5\t2532.9\tok\t1.3\t2.6\t20.00\t348.37\t11.4\n' \
      'above the last row of the ELATECH table' --tsv --belt 175 --torque 0.03 --rpm 12000 \
      --service-factor 1.4 T5 20 50 --belt-type open --extrapolate
    ;;
  drive_options)
    run=("${program[@]}" drive)
    expect 2 '' '--rpm N needed' --belt 175 --power 0.75 T5 20 50
    expect 2 '' '--power KW or --torque NM needed' --belt 175 --rpm 1400 T5 20 50
    expect 2 '' 'given together' --belt 175 --power 1 --torque 1 --rpm 1400 T5 20 50
    expect 2 '' "--power '0' is not above zero" --belt 175 --power 0 --rpm 1400 T5 20 50
    expect 2 '' "--rpm 'fast' is not a number" --belt 175 --power 1 --rpm fast T5 20 50
    expect 2 '' "--power '1e300' is above 10000 kW" --belt 175 --power 1e300 --rpm 1e-300 \
      T5 20 50
    expect 2 '' "--service-factor '-1' is not above zero" --belt 175 --power 1 --rpm 10 \
      --service-factor -1 T5 20 50
    expect 2 '' "no such T5 table; the program has ELATECH" --belt 175 --power 1 --rpm 10 \
      --table BRECO T5 20 50
    # BRECO's T2.5 table chosen: its tooth force (5.71 N/cm at 1000 rpm), its widths (8 mm, on a
    # face of 12 mm), its mass and its pretension: 2·Ft/3 = 11.2 N on a belt of more than 150
    # teeth, so a shaft load of 2·11.2·sin(175.87°/2) = 22.4 N and sqrt(11.2/0.010)/(2·0.33082 m)
    # = 50.6 Hz. Welded endless by ELATECH's rule (said on stderr): ze 6, 10·16.8/(5.71·6) =
    # 4.90 mm, 5.71·6·0.8 = 27.4 N; open length: ze 9, 41.1 N.
    expect 0 "300${T}750.000${T}331.035${T}175.87${T}9${T}6${T}5.71${T}16.8${T}4.90${T}8${T}12${T}27.4${T}63.1${T}ok${T}11.2${T}22.4${T}0.83${T}330.82${T}50.6"$'\n' \
      "BRECO gives no welded-belt rule: ELATECH's type V rule is taken" --belt 300 --power 0.01 \
      --rpm 1000 --table breco T2.5 20 50 --tsv
    expect 0 "300${T}750.000${T}331.035${T}175.87${T}9${T}9${T}5.71${T}16.8${T}3.27${T}8${T}12${T}41.1${T}144.7${T}ok${T}11.2${T}22.4${T}0.83${T}330.82${T}50.6"$'\n' \
      '' --belt 300 --power 0.01 --rpm 1000 --table breco T2.5 20 50 --tsv --belt-type open
    # BRECO's smallest T2.5 pulley without contraflexure is 15 teeth: 12 is sized, with a warning.
    expect 0 "300${T}750.000${T}335.910${T}174.84${T}5${T}5${T}5.71${T}28.0${T}9.81${T}10${T}14${T}28.6${T}2.0${T}ok${T}18.7${T}37.3${T}0.50${T}335.57${T}52.6"$'\n' \
      'the 12-tooth pulley is below the 15 teeth BRECO asks for' --tsv --belt 300 --power 0.01 \
      --rpm 1000 --table breco --belt-type open T2.5 12 50
    # The peak torque, bounded as the torque is; 15 N·m on the 20-tooth pulley pulls
    # 2000·15/31.831 = 942.5 N, more than the 50 mm belt's teeth carry at rest
    # (24.70·6·5 = 741.0 N): the 75 mm belt is chosen (1111.5 N at rest; running, 15.22·6·7.5 =
    # 684.9 N, margin 52.2 %, sqrt(225/0.158)/(2·0.34837 m) = 54.2 Hz), or 50 mm asked for warns.
    expect 2 '' "--peak-torque '1e308' is above 1000000 N·m" --belt 175 --power 0.75 --rpm 1400 \
      --peak-torque 1e308 T5 20 50
    expect 0 "$t5_175${T}6${T}15.22${T}450.0${T}49.28${T}75${T}-${T}684.9${T}52.2${T}ok${T}225.0${T}448.9${T}2.33${T}348.37${T}54.2"$'\n' \
      '' --tsv --belt 175 --power 0.75 --rpm 1400 --peak-torque 15 T5 20 50
    expect 0 "$t5_175$T$endless_175"$'\n' \
      'the peak pull of 942.5 N is more than the 50 mm belt carries at the table.s slowest row (teeth 741.0 N' \
      --tsv --belt 175 --power 0.75 --rpm 1400 --peak-torque 15 --belt-width 50 T5 20 50
    expect 0 "$t5_175$T$endless_175"$'\n' '' --tsv --belt 175 --power 0.75 --rpm 1400 \
      --peak-torque 5 T5 20 50
    ;;
  drive_t10)
    run=("${program[@]}" drive)
    expect 2 '' 'no T10 tooth-force table' --belt 100 --power 0.75 --rpm 1400 T10 20 50
    printf '# rpm N/cm\n0 46\n1000 40\n3000 30\n' >t10.txt
    # Welded endless: ze 6, 10·225/(38·6) = 9.87 mm, the 16 mm belt: 38·6·1.6 = 364.8 N.
    expect 0 "100${T}1000.000${T}321.447${T}162.92${T}9${T}6${T}38.00${T}225.0${T}9.87${T}16${T}-${T}364.8${T}62.1${T}ok${T}112.5${T}222.5${T}4.67${T}317.88${T}-"$'\n' \
      'no mass per metre is published for T10' --tsv --belt 100 --power 0.75 --rpm 1400 \
      --tooth-force t10.txt T10 20 50
    ;;
  tooth_force_file)
    run=("${program[@]}" drive)
    args=(--belt 100 --power 0.75 --rpm 1400 T10 20 50 --tooth-force)
    printf '0 46\n1000 40\n900 30\n' >falling.txt
    expect 2 '' "'falling.txt' line 3: speed 900 rpm is not above" "${args[@]}" falling.txt
    printf '0 46\n1000 0\n' >zero.txt
    expect 2 '' "'zero.txt' line 2: '0' is not above zero" "${args[@]}" zero.txt
    printf '0 46,5\n' >comma.txt
    expect 2 '' "line 1: '46,5' is not a number" "${args[@]}" comma.txt
    printf '# nothing\n' >empty.txt
    expect 2 '' "'empty.txt' holds no row" "${args[@]}" empty.txt
    expect 2 '' "cannot read 'missing.txt'" "${args[@]}" missing.txt
    head -c 1100000 /dev/zero | tr '\0' '\n' >huge.txt
    expect 2 '' "'huge.txt' is larger than" "${args[@]}" huge.txt
    ;;
  design_example)
    run=("${program[@]}" design)
    out=$("${run[@]}" --power 0.75 --rpm 1400 --ratio 2.5 --centre 300:400 --tsv 2>/dev/null)
    first=$(printf '%s\n' "$out" | head -1)
    # Welded endless (the default) counts 6 teeth in mesh: 10 mm carries on larger pulleys
    # only. T5 99/243: d1 = 157.563 mm, Ft = 2000·7.162/157.563 = 90.9 N, 10·90.9/(15.22·6) =
    # 9.96 mm, 15.22·6 = 91.3 N (0.5 %), v = π·157.563·1400/60000 = 11.55 m/s, the cords
    # 90.9 + 45.5 + 0.021·11.55² = 139.2 N within half of 360 N.
    if [ "$first" != "T5${T}99${T}243${T}2.4545${T}319${T}1595.000${T}351.130${T}141.91${T}39${T}6${T}15.22${T}90.9${T}9.96${T}10${T}15${T}91.3${T}0.5${T}ok${T}45.5${T}85.9${T}11.55${T}331.91${T}70.1" ]; then
      echo "FAIL: first drive: $first"
      failed=1
    fi
    if [ "$(printf '%s\n' "$out" | wc -l)" != 10 ]; then
      echo "FAIL: not 10 drives"
      failed=1
    fi
    # Open length counts 12: the smaller 50/123 pair carries on 10 mm.
    expect 0 "T5${T}50${T}123${T}2.4600${T}228${T}1140.000${T}348.903${T}160.83${T}22${T}12${T}15.22${T}180.0${T}9.86${T}10${T}15${T}182.6${T}1.5${T}ok${T}90.0${T}177.5${T}5.83${T}344.03${T}95.1"$'\n' \
      'T10 left out' --power 0.75 --rpm 1400 --ratio 2.5 --centre 300:400 --tsv --count 1 \
      --belt-type open
    # The same with --driven-rpm, as the T10 note says on stderr; one drive asked for.
    expect 0 "$first"$'\n' 'T10 left out' --power 0.75 --rpm 1400 --driven-rpm 560 \
      --centre 300:400 --tsv --count 1
    ;;
  design_refusals)
    run=("${program[@]}" design)
    expect 1 '' 'no drive of that ratio fits the centre window' --power 0.75 --rpm 1400 \
      --ratio 2.5 --centre 5:10 --profile T5
    expect 1 '' 'no belt width carries the load' --torque 3000 --rpm 100 --ratio 2 \
      --centre 100:150 --profile T5
    ;;
  design_belts)
    run=("${program[@]}" design)
    printf '# stock belts\n229 231\n' >belts.txt
    out=$("${run[@]}" --power 0.75 --rpm 1400 --ratio 2.5 --centre 300:400 --profile T5 \
      --belts belts.txt --tsv)
    if printf '%s\n' "$out" | cut -f5 | grep -qv '^23[1]$\|^229$'; then
      echo "FAIL: a belt off the list: $out"
      failed=1
    fi
    printf '229\n22.5\n' >bad.txt
    expect 2 '' "'bad.txt' line 2: '22.5' is not a whole tooth count" --power 0.75 --rpm 1400 \
      --ratio 2.5 --centre 300:400 --belts bad.txt
    ;;
  design_options)
    run=("${program[@]}" design)
    expect 2 '' '--centre MIN:MAX needed' --power 0.75 --rpm 1400 --ratio 2.5
    expect 2 '' "is not MIN:MAX" --power 0.75 --rpm 1400 --ratio 2.5 --centre 300
    expect 2 '' 'MIN is above MAX' --power 0.75 --rpm 1400 --ratio 2.5 --centre 400:300
    expect 2 '' '--ratio I or --driven-rpm N2 needed' --power 0.75 --rpm 1400 --centre 300:400
    expect 2 '' "--ratio '25' is above 20" --power 0.75 --rpm 1400 --ratio 25 --centre 300:400
    expect 2 '' "--ratio-tolerance '-1' is not a percentage" --power 0.75 --rpm 1400 --ratio 2 \
      --centre 300:400 --ratio-tolerance -1
    expect 2 '' "--count '0' is not a whole number from 1 to 1000" --power 0.75 --rpm 1400 \
      --ratio 2 --centre 300:400 --count 0
    # A table no profile has; one some profiles lack leaves those out, and says so.
    expect 2 '' 'no profile has a tooth-force table of that name' --power 0.75 --rpm 1400 \
      --ratio 2 --centre 300:400 --table nobody
    err=$("${run[@]}" --power 0.1 --rpm 1400 --ratio 2 --centre 300:400 --table BRECO \
      --count 1 --tsv 2>&1 >/dev/null)
    if ! grep -q "T5 left out: --table 'BRECO': no such T5 table" <<<"$err"; then
      echo "FAIL: BRECO without T5: $err"
      failed=1
    fi
    # The search leaves out pulleys below BRECO's 15 teeth unless --small-pulleys.
    for small in '' --small-pulleys; do
      # shellcheck disable=SC2086
      out=$("${run[@]}" --power 0.01 --rpm 1000 --ratio 4 --centre 100:200 --profile T2.5 \
        --table BRECO --tsv --count 1 --belt-type open $small)
      least=$(printf '%s\n' "$out" | cut -f2)
      if { [ -z "$small" ] && [ "$least" != 15 ]; } || { [ -n "$small" ] && [ "$least" -ge 15 ]; }; then
        echo "FAIL: BRECO smallest pulley ${small:-kept}: $out"
        failed=1
      fi
    done
    expect 2 '' '--tooth-force needs --profile' --power 0.75 --rpm 1400 --ratio 2 \
      --centre 300:400 --tooth-force x.txt
    expect 2 '' '--belt-width is for drive' --power 0.75 --rpm 1400 --ratio 2 \
      --centre 300:400 --belt-width 10
    expect 2 '' 'no T10 tooth-force table' --power 0.75 --rpm 1400 --ratio 2 \
      --centre 300:400 --profile T10
    expect 2 '' 'too many arguments' --power 0.75 --rpm 1400 --ratio 2 --centre 300:400 T5
    ;;
  design_help)
    run=("${program[@]}" design)
    out=$("${run[@]}" --help)
    for text in 'the narrowest standard belt width that carries' 'smallest pulleys' \
      'smallest ratio error' 'the exit status is 1' 'tandrel-calc design --power'; do
      if ! grep -q -- "$text" <<<"$out"; then
        echo "FAIL: --help lacks '$text'"
        failed=1
      fi
    done
    ;;
  table_control_bytes)
    # A NUL once ended "15.22<NUL>9" at 15.22: a control byte refuses its line, the token shown
    # escaped; a huge token is cut short. (No file is named nul.*: on Windows that is the null
    # device, which reads empty.)
    printf '0 46\n1400 15.22\0009\n' >nul-byte.txt
    printf '120\n1\0332\n' >escape.txt
    printf '0 46\n1400 %s\n' "$(head -c 1000000 /dev/zero | tr '\0' 1)x" >long.txt
    while IFS='|' read -r pattern command line; do
      run=("${program[@]}" "$command")
      # shellcheck disable=SC2086
      expect 2 '' "$pattern" $line
    done <<'LINES'
'nul-byte.txt' line 2: '15.22\\x009' holds a control byte: save the table as plain text|drive|--belt 100 --power 0.75 --rpm 1400 T10 20 50 --tooth-force nul-byte.txt
'escape.txt' line 2: '1\\x1b2' holds a control byte|design|--power 0.75 --rpm 1400 --ratio 2.5 --centre 300:400 --belts escape.txt
'long.txt' line 2: '1111111111111111111111111111111111111111'\.\.\. (1000001 bytes) is not a number|drive|--belt 100 --power 0.75 --rpm 1400 T10 20 50 --tooth-force long.txt
LINES
    size=$("${program[@]}" drive --belt 100 --power 0.75 --rpm 1400 T10 20 50 --tooth-force long.txt 2>&1 | wc -c)
    [ "$size" -lt 400 ] || { echo "FAIL: $size bytes of message for a long token"; failed=1; }
    # The user's table named in a sentence: "your table 'FILE'", not "the your table ... table".
    printf '0 24\n1400 15.22\n' >t5.txt
    run=("${program[@]}" drive)
    err=$("${run[@]}" --tsv --belt 175 --torque 50 --rpm 1400 --tooth-force t5.txt T5 20 50 2>&1 >/dev/null)
    grep -q "no T5 width of your table 't5.txt' carries" <<<"$err" || { echo "FAIL: $err"; failed=1; }
    expect 1 '' "where the tooth force of your table 't5.txt' has fallen to nothing" --tsv \
      --belt 175 --torque 0.03 --rpm 12000 --tooth-force t5.txt T5 20 50
    ;;
  header_line)
    # --tsv --header: the column names first; without --tsv, a bad command line.
    drive_names="belt_teeth${T}length_mm${T}centre_mm${T}wrap_deg${T}teeth_in_mesh"
    load_names="ze${T}fspez_n_cm${T}ft_n${T}need_mm${T}width_mm${T}face_mm${T}capacity_n${T}margin_pct${T}cords${T}pretension_n${T}shaft_load_n${T}belt_speed_m_s${T}span_mm${T}span_hz"
    run=("${program[@]}" drive)
    expect 0 "$drive_names$T$load_names"$'\n'"$t5_175$T$endless_175"$'\n' '' --tsv --header --belt 175 \
      --power 0.75 --rpm 1400 T5 20 50
    expect 0 "$drive_names"$'\n'"$t5_175"$'\n' '' --tsv --header --belt 175 T5 20 50
    expect 2 '' '--header is for --tsv' --header --belt 175 T5 20 50
    run=("${program[@]}" design)
    out=$("${run[@]}" --power 0.75 --rpm 1400 --ratio 2.5 --centre 300:400 --profile T5 --tsv \
      --header --count 1)
    if [ "$(printf '%s\n' "$out" | head -1)" != "profile${T}z1${T}z2${T}ratio${T}$drive_names$T$load_names" ] ||
      [ "$(printf '%s\n' "$out" | wc -l)" != 2 ]; then
      echo "FAIL: design header: $out"
      failed=1
    fi
    expect 2 '' '--header is for --tsv' --power 0.75 --rpm 1400 --ratio 2.5 --centre 300:400 \
      --header
    # Every column named is explained in --help.
    for command in drive design; do
      help=$("${program[@]}" "$command" --help)
      for name in $load_names belt_teeth centre_mm; do
        grep -q -- "$name" <<<"$help" || { echo "FAIL: $command --help lacks $name"; failed=1; }
      done
    done
    ;;
  tension_card)
    # The README's drive, T5 50/125, belt of 230, welded endless: the 25 mm belt (0.053 kg/m),
    # Fv = 90 N, span 346.06 mm: f = sqrt(90/0.053)/(2·0.34606) = 59.5 Hz, ±10 % 53.6 to 65.5.
    run=("${program[@]}" drive)
    out=$("${run[@]}" --belt 230 --power 0.75 --rpm 1400 --tension-card T5 50 125)
    for text in 'Tension card, T5 belt of 230 teeth, 25 mm wide (welded endless):' \
      '  width           25 mm' '  span length     346.1 mm' '  pretension Fv   90.0 N per strand' \
      '  mass per metre  0.053 kg/m (53 g/m on a sonic tension meter)' \
      '  frequency       59.5 Hz, between 53.6 and 65.5 Hz (±10 %)' \
      'pluck the belt in the middle of the free span'; do
      grep -qF -- "$text" <<<"$out" || { echo "FAIL: tension card lacks '$text': $out"; failed=1; }
    done
    # Open length: 10 mm (0.021 kg/m), the same Fv: sqrt(90/0.021)/(2·0.34606) = 94.587 Hz,
    # ±10 % 85.128 to 104.046.
    out=$("${run[@]}" --belt 230 --power 0.75 --rpm 1400 --tension-card --belt-type open T5 50 125)
    grep -qF '  frequency       94.6 Hz, between 85.1 and 104.0 Hz' <<<"$out" ||
      { echo "FAIL: open tension card: $out"; failed=1; }
    expect 2 '' '--tension-card needs the load' --tension-card --belt 230 T5 50 125
    expect 2 '' '--tension-card is for the table' --tension-card --tsv --belt 230 --power 0.75 \
      --rpm 1400 T5 50 125
    # No mass published (T10): the card says so instead of a frequency.
    printf '0 46\n1000 40\n3000 30\n' >t10.txt
    out=$("${run[@]}" --belt 100 --power 0.75 --rpm 1400 --tooth-force t10.txt --tension-card \
      T10 20 50 2>/dev/null)
    grep -qF 'mass per metre  not published for this belt' <<<"$out" ||
      { echo "FAIL: T10 tension card: $out"; failed=1; }
    ;;
  hostile_values | remedies_taken)
    # One case a line: STATUS|STDERR PATTERN|ARGUMENTS. Each ends within a generous bound (a net
    # against a hang, not a speed test) with its status and message, and nothing it prints holds
    # a non-finite number. hostile_values: values no belt takes, refused before anything is
    # written, naming the limit and what to give; remedies_taken: the values those refusals
    # advise, each taken (a drive that cannot exist at that value still ends with 1).
    if [ "$case_name" = hostile_values ]; then
      table=$(
        cat <<'EOF'
2|--centre MAX 1e+10 mm is beyond 1000000 mm, half the longest belt taken (100000 T20 teeth): give MAX up to 1000000|design --power 0.75 --rpm 1400 --ratio 20 --ratio-tolerance 20 --small-pulleys --centre 1:1e10
2|--centre MAX 6e+09 mm is beyond 125000 mm.*give MAX up to 125000|design --power 0.75 --rpm 1400 --ratio 2.5 --profile T2.5 --centre 1:6e9
2|--centre MAX 5e+09 mm is beyond 125000 mm|design --power 0.75 --rpm 1400 --ratio 2.5 --profile T2.5 --centre 1:5e9
2|--torque '1e308' is above 1000000 N·m, more than the strongest belt's cords carry: give 1000000 or less|drive --centre 350 --torque 1e308 --rpm 1400 T5 20 50
2|--torque '4.9e-324' is below 0.000001 N·m.*give 0.000001 or more|drive --centre 350 --torque 4.9e-324 --rpm 1400 T5 20 50
2|--rpm '1e308' is above 100000 rpm, faster than any toothed belt runs: give 100000 or less|drive --centre 350 --power 0.75 --rpm 1e308 T5 20 50
2|--rpm '1e999' is above 100000 rpm|design --power 0.75 --rpm 1e999 --ratio 2 --centre 300:400
2|--power '1e300' is above 10000 kW|drive --centre 350 --power 1e300 --rpm 1400 T5 20 50
2|--power '0.75' at 1e-300 rpm is a torque above 1000000 N·m.*give --rpm 0.007161972439135291 or more|drive --centre 350 --power 0.75 --rpm 1e-300 T5 20 50
2|--power '1e-300' at 1400 rpm is a torque below 0.000001 N·m.*give --power 1.4660765716752367e-07 or more|drive --centre 350 --power 1e-300 --rpm 1400 T5 20 50
2|--service-factor '1e308' is above 3, beyond the belt makers' factors: give 3 or less|drive --centre 350 --power 0.75 --rpm 1400 --service-factor 1e308 T5 20 50
2|--service-factor '0.5' is below 1.*give 1 or more|drive --centre 350 --power 0.75 --rpm 1400 --service-factor 0.5 T5 20 50
2|--driven-rpm '1e-308' at --rpm 1400 is a ratio outside 0.05 to 20: give a driven speed from 70 to 28000 rpm|design --power 0.75 --rpm 1400 --driven-rpm 1e-308 --centre 300:400
2|--driven-rpm '4.9e-324' at --rpm 1400 is a ratio outside|design --power 0.75 --rpm 1400 --driven-rpm 4.9e-324 --centre 300:400
2|--ratio '0.01' is below 0.05.*give 0.05 or more|design --power 0.75 --rpm 1400 --ratio 0.01 --centre 300:400
2|--count '2147483648' is not a whole number from 1 to 1000|design --power 0.75 --rpm 1400 --ratio 2 --centre 300:400 --count 2147483648
1|centre distance 1e10 mm needs a belt of more than 100000 teeth: give a centre distance of 249924.999 mm or less|drive --centre 1e10 T5 20 40
1|give a centre distance of 46.747 mm or more|drive --centre 10 T5 20 40
1|no belt of up to 100000 teeth fits pulleys of 100000 and 100000 teeth: use smaller pulleys|drive --centre 5 T5 100000 100000
1|no belt of up to 100000 teeth fits pulleys of 2147483647 and 2147483647 teeth|drive --belt 2147483647 T20 2147483647 2147483647
1|the belt runs at 166.67 m/s, faster than the 80 m/s its maker allows T5: give --rpm 48000 or less|drive --centre 350 --power 0.75 --rpm 100000 T5 20 50
1|turns at 40000 rpm, where the tooth force of the ELATECH table has fallen to nothing: give --rpm 33444 or less|drive --centre 350 --power 0.75 --rpm 40000 --extrapolate T5 20 50
1|with a tooth force of 1e+308 N/cm gives a number too large to hold|drive --centre 350 --power 0.75 --rpm 1400 --extrapolate --tooth-force huge_force.txt T10 20 50
2|--peak-torque '4.9e-324' is below 0.000001 N·m|drive --centre 350 --power 0.75 --rpm 1400 --peak-torque 4.9e-324 T5 20 50
2|--belt-type 'x' is not a belt type|design --power 0.75 --rpm 1400 --ratio 2 --centre 300:400 --belt-type x
2|--driven-rpm 'x' is not a number: give rpm, such as 1400|design --power 0.75 --rpm 1400 --driven-rpm x --centre 300:400
2|--service-factor 'x' is not a number: give a number, such as 1.4|drive --centre 350 --power 0.75 --rpm 1400 --service-factor x T5 20 50
2|--belt-width 'x' is not a number: give millimetres, such as 10|drive --centre 350 --power 0.75 --rpm 1400 --belt-width x T5 20 50
EOF
      )
    else
      table=$(
        cat <<'EOF'
0||design --power 0.75 --rpm 1400 --ratio 20 --ratio-tolerance 20 --small-pulleys --centre 1:1000000 --tsv --count 1
0||design --power 0.75 --rpm 1400 --ratio 2.5 --profile T2.5 --centre 1:125000 --tsv --count 1
0|no T5 width of the ELATECH table carries|drive --centre 350 --torque 1000000 --rpm 1400 T5 20 50
0||drive --centre 350 --torque 0.000001 --rpm 1400 T5 20 50
0|no T5 width|drive --centre 350 --power 0.75 --rpm 0.007161972439135291 T5 20 50
0||drive --centre 350 --power 1.4660765716752367e-07 --rpm 1400 T5 20 50
0|no T5 width|drive --centre 350 --power 2.5 --rpm 1400 --service-factor 3 T5 20 50
0||drive --centre 350 --power 0.75 --rpm 1400 --service-factor 1 T5 20 50
0|no T20 width|drive --centre 350 --power 10000 --rpm 100 --tsv T20 20 50
1|no belt width carries the load|design --power 0.75 --rpm 1400 --driven-rpm 70 --centre 300:400 --profile T5
1|no drive of that ratio fits|design --power 0.75 --rpm 1400 --driven-rpm 28000 --centre 300:400 --profile T5
0||design --torque 1 --rpm 10 --ratio 0.05 --centre 300:4000 --profile T5 --small-pulleys --tsv --count 1
0||drive --centre 249924.999 T5 20 40
0||drive --centre 46.747 T5 20 40
0|above the last row|drive --centre 350 --power 0.75 --rpm 33444 --extrapolate T5 20 50
1|where the tooth force of the ELATECH table has fallen to nothing|drive --centre 350 --power 0.75 --rpm 48000 --extrapolate T5 20 50
0||drive --centre 350 --power 0.75 --rpm 1400 --peak-torque 0.000001 T5 20 50
0||design --power 0.75 --rpm 1400 --driven-rpm 1400 --centre 300:400 --tsv --count 1
0|does not carry|drive --centre 350 --power 0.75 --rpm 1400 --belt-width 10 T5 20 50
EOF
      )
    fi
    # A user's table whose force no belt has.
    printf '0 1e308\n' >huge_force.txt
    while IFS='|' read -r status pattern arguments; do
      read -ra words <<<"$arguments"
      err=$(mktemp)
      out=$(timeout 60 "${program[@]}" "${words[@]}" 2>"$err")
      code=$?
      if [ "$code" != "$status" ]; then
        echo "FAIL [$arguments]: exit $code, expected $status; stderr:"
        cat "$err"
        failed=1
      fi
      if [ -n "$pattern" ] && ! grep -q -- "$pattern" "$err"; then
        echo "FAIL [$arguments]: stderr lacks '$pattern':"
        cat "$err"
        failed=1
      fi
      if [ "$status" != 0 ] && [ -n "$out" ]; then
        echo "FAIL [$arguments]: refused after writing: $out"
        failed=1
      fi
      # Non-finite numbers as printf or the window writes them, outside the values quoted back.
      if sed "s/'[^']*'//g" "$err" | cat - <(printf '%s\n' "$out") |
        grep -Eiq '(^|[^[:alnum:]])(inf|nan)([^[:alnum:]]|$)|#(inf|ind|qnan|snan)'; then
        echo "FAIL [$arguments]: a non-finite number printed"
        failed=1
      fi
      rm -f "$err"
    done <<<"$table"
    ;;
  chinese)
    # The load's refusals and warnings in Chinese from the same table as the English, the
    # options named as typed; standard output the same in both languages.
    run=(env -u LC_MESSAGES -u LANG LC_ALL=zh_CN.UTF-8 "${program[@]}" drive)
    expect 0 "$t5_175$T$endless_175"$'\n' '' --tsv --belt 175 --power 0.75 --rpm 1400 T5 20 50
    expect 1 '' '同步带速度为 165 m/s，超过厂商对 T5 允许的 80 m/s：请给出 --rpm 48000 或更小的值' \
      --belt 175 --power 0.1 --rpm 99000 T5 20 50
    expect 1 '' '20 齿带轮转速为 12000 rpm，高于 ELATECH 表的最后一行：请给出 --extrapolate' \
      --belt 175 --power 0.1 --rpm 12000 T5 20 50
    expect 2 '' "^tandrel-calc: --rpm '1e308' 超过 100000 rpm，比任何同步带运转得都快：请给出 100000 或更小的值$" \
      --belt 175 --power 0.75 --rpm 1e308 T5 20 50
    expect 2 '' "^tandrel-calc: --belt-width 11：不是 ELATECH 表中的 T5 带宽：请给出 10、16、25、32、50、75 或 100$" \
      --belt 175 --power 0.75 --rpm 1400 --belt-width 11 T5 20 50
    expect 2 '' '^tandrel-calc: T10 没有公开发布的齿力表，因此未随附：请用 --tooth-force FILE' \
      --belt 100 --power 0.1 --rpm 1000 T10 20 40
    out=$("${run[@]}" --tsv --belt 175 --power 0.75 --rpm 1400 --belt-width 50 --peak-torque 15 \
      T5 20 50 2>&1 >/dev/null)
    if [ "$out" != 'tandrel-calc: 警告：峰值拉力 942.5 N 超过 50 毫米带在表中最低转速行所能承受的（齿 741.0 N，抗拉层在 Fv 225.0 N 时 900.0 N）：请给出更宽的 --belt-width 或更大的带轮' ]; then
      echo "FAIL: the peak's warning in Chinese: $out"
      failed=1
    fi
    run=(env -u LC_MESSAGES -u LANG LC_ALL=zh_CN.UTF-8 "${program[@]}" design)
    expect 2 '' '^tandrel-calc: --centre MAX 1e+09 毫米超出 1000000 毫米，即所取最长同步带（100000 齿 T20）的一半：请给出不超过 1000000 的 MAX$' \
      --power 0.75 --rpm 1400 --ratio 2.5 --centre 300:1e9
    expect 2 '' "^tandrel-calc: --ratio '100' 超过 20，超出单级带传动所能实现的（请用两级传动）：请给出 20 或更小的值$" \
      --power 0.75 --rpm 1400 --ratio 100 --centre 300:400
    expect 1 '' '^tandrel-calc: 没有该传动比的传动适合此中心距范围：请放宽中心距范围或 --ratio-tolerance，或给出 --small-pulleys$' \
      --power 0.75 --rpm 1400 --ratio 2.5 --centre 300:300.0001 --ratio-tolerance 0
    expect 1 '' '^tandrel-calc: 警告：T10 已略去：T10 没有公开发布的齿力表' \
      --power 500 --rpm 100 --ratio 2.5 --centre 300:400
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
exit $failed
