; The first boss notices the hero and roars.
; loudness -16
$HALL
i "Voice"   0     1.6  0    58 96 62 $OH $AH 0.62 0.9 23     ; chest
i "Voice"   0.08  1.4  -5   150 235 140 $AH $EH 0.95 0.8 31  ; throat
i "Blast"   0     1.6  -12  900 500 0.3                      ; breath
i "Rattle"  1.1   0.6  -14  480 $SHELL 18 8 0.07 -6          ; mandibles
