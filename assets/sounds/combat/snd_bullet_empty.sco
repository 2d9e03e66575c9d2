; The trigger falls on an empty gun.
; loudness -28
$DRY
i "Strike"  0     0.035  -6   1900 $SHELL  ; trigger
i "Strike"  0.04  0.07   0    1080 $PLATE  ; hammer
i "Strike"  0.04  0.16   -20  2700 $PIPE   ; spring
