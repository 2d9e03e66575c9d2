; The exploder notices the hero: a gurgling whoop from a swelling sac.
; loudness -22
$CORRIDOR
i "Voice"    0     0.6   0    190 290 560 $OO $OH 1.1 0.12 11  ; whoop
i "Bubbles"  0     0.55  -4   260 900 20                       ; sac
i "Noise"    0.15  0.5   -16  1800 4200 0.5 0.6                ; gas
